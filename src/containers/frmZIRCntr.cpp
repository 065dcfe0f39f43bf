#include "containers/frmZIRCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Containers.h"
#include "common/dados/RetratoLinha.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// 200 twips down the client area.
constexpr int kTopo = 200 / 15;

const QStringList& tiposDeEquipamento()
{
    static const QStringList tipos = {QStringLiteral("CON"), QStringLiteral("GEN"), QStringLiteral("REF"),
                                      QStringLiteral("TNK"), QStringLiteral("TLR")};
    return tipos;
}

}  // namespace

frmZIRCntr::frmZIRCntr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmZIRCntr"));
    setWindowTitle(QStringLiteral("Cadastro do Container"));
    setProperty("qvTopo", kTopo);
    setProperty("qvEsquerdaPelaTela", true);
    preenchimento_ = new Preenchimento(this);

    fraContainer = new QGroupBox(QStringLiteral("Container"), this);
    fraContainer->setObjectName(QStringLiteral("fraContainer"));
    auto* g = new QGridLayout(fraContainer);

    txtCntr = novaCaixa(fraContainer, QStringLiteral("txtCntr"), 13);
    preparaCaixaCntr(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Nº Container"), txtCntr);

    txtTpCntr = novaCaixa(fraContainer, QStringLiteral("txtTpCntr"), 6);
    txtTpCntr->setMaximumWidth(80);
    poeCampo(g, 1, 0, QStringLiteral("Code"), txtTpCntr);
    cboTpCntr = new ComboNome(fraContainer);
    cboTpCntr->setObjectName(QStringLiteral("cboTpCntr"));
    cboTpCntr->setMinimumWidth(240);
    cboTpCntr->setAccessibleName(QStringLiteral("Descrição do tipo"));
    g->addWidget(cboTpCntr, 1, 2, 1, 3);

    cboType = new QComboBox(fraContainer);
    cboType->setObjectName(QStringLiteral("cboType"));
    cboType->addItems(tiposDeEquipamento());
    cboType->setCurrentIndex(-1);
    poeCampo(g, 2, 0, QStringLiteral("Type"), cboType);

    txtTara = novaCaixa(fraContainer, QStringLiteral("txtTara"), 4);
    filtroSoNumeros(txtTara);
    poeCampo(g, 3, 0, QStringLiteral("Tara"), txtTara);

    txtMfrMes = novaCaixa(fraContainer, QStringLiteral("txtMfrMes"));
    txtMfrMes->setMaximumWidth(40);
    filtroSoNumeros(txtMfrMes);
    poeCampo(g, 4, 0, QStringLiteral("Mfr Date"), txtMfrMes);
    auto* barra = new QLabel(QStringLiteral("/"), fraContainer);
    g->addWidget(barra, 4, 2);
    txtMfrAno = novaCaixa(fraContainer, QStringLiteral("txtMfrAno"), 4);
    txtMfrAno->setMaximumWidth(60);
    txtMfrAno->setAccessibleName(QStringLiteral("Ano do Mfr Date"));
    filtroSoNumeros(txtMfrAno);
    g->addWidget(txtMfrAno, 4, 3);

    txtMater = novaCaixa(fraContainer, QStringLiteral("txtMater"), 3);
    txtMater->setMaximumWidth(60);
    poeCampo(g, 5, 0, QStringLiteral("Material"), txtMater);
    cboMaterial = new ComboNome(fraContainer);
    cboMaterial->setObjectName(QStringLiteral("cboMaterial"));
    cboMaterial->setAccessibleName(QStringLiteral("Nome do material"));
    g->addWidget(cboMaterial, 5, 2, 1, 3);

    txtCSC = novaCaixa(fraContainer, QStringLiteral("txtCSC"), 6);
    poeCampo(g, 6, 0, QStringLiteral("CSC"), txtCSC);
    txtPayLoad = novaCaixa(fraContainer, QStringLiteral("txtPayLoad"), 7);
    filtroSoNumeros(txtPayLoad);
    poeCampo(g, 7, 0, QStringLiteral("MGW"), txtPayLoad);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), fraContainer);
    chkCA->setObjectName(QStringLiteral("chkCA"));
    g->addWidget(chkCA, 8, 1, 1, 3);
    g->setColumnStretch(4, 1);

    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);

    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraContainer);
    tudo->addWidget(fraBotoes);

    QWidget* ordem[] = {txtCntr, txtTpCntr, cboTpCntr, cboType, txtTara, txtMfrMes, txtMfrAno, txtMater,
                        cboMaterial, txtCSC, txtPayLoad, chkCA, cmdLimpar, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Every type is offered and found, completed ones too; only materials in use.
    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {.tabela = QStringLiteral("CNTR_TYPE"), .campoCodigo = QStringLiteral("TYPE_CODE"),
                               .campoNome = QStringLiteral("TYPE_DESC"), .campoId = QStringLiteral("TYPE_ID")});
    material_ = new ParCodigoNome(txtMater, cboMaterial,
                                  {.tabela = QStringLiteral("REPARO_MATERIAL"), .campoCodigo = QStringLiteral("MATER_CODE"),
                                   .campoNome = QStringLiteral("MATER_NOME"), .campoId = QStringLiteral("MATER_ID"),
                                   .condicao = QStringLiteral("MATER_COMPLETED IS NULL")});

    // The remembered unit belongs to the number the look-up accepted: any other text forgets it, so a
    // save never rewrites the last unit found under a number that was refused or is new.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_) {
            cntrId_ = 0;
            retrato_.esquece();
            // A new unit is saved with what the boxes show, not with the stored values of the one
            // shown before.
            for (QWidget* caixa : std::initializer_list<QWidget*>{txtTpCntr, txtTara, txtMater, txtMfrMes, txtMfrAno, txtCSC, txtPayLoad})
                preenchimento_->esquece(caixa);
        }
    });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraNumero(novoFoco); });
    confereFabricacaoAoSair(txtMfrMes, txtMfrAno, cmdGravar);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRCntr::gravar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmZIRCntr::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmZIRCntr::procuraNumero(QWidget* novoFoco)
{
    const QString numero = aceitaNumeroCntr(txtCntr, novoFoco, {cmdLimpar, cmdSair});
    if (numero.isEmpty())
        return;
    std::optional<dados::UnidadeRegistrada> u;
    retrato_.esquece();
    {
        Ampulheta ampulheta;
        u = dados::leUnidade(banco(), numero);
        if (u) {
            // The register row as it stands just before it is shown: the save is refused when another
            // workstation changes it meanwhile.
            retrato_ = dados::RetratoLinha(QStringLiteral("CONTAINER"), QStringLiteral("CNTR_ID"), dados::colunasDoCadastroContainer());
            retrato_.tira(banco(), u->cntrId);
            u = dados::leUnidade(banco(), numero);
            if (!u)
                retrato_.esquece();
        }
    }
    numeroLembrado_ = numero;
    if (!u) {
        cntrId_ = 0;
        return;
    }
    cntrId_ = u->cntrId;
    // Every field shows the unit's own value: one the row does not hold empties its field, so nothing
    // of the unit shown before is saved onto this one.
    // A reference whose register row is missing has no code to look up: its pair is emptied too.
    using Modo = Preenchimento::Modo;
    preenchimento_->novaConsulta();
    preenchimento_->preenche(tipo_, u->typeId && !u->typeCode.isEmpty() ? QVariant(u->typeCode.toUpper()) : QVariant(), Modo::Correcao);
    preencheNumero(*preenchimento_, txtTara, u->tara.isNull() ? QVariant(0) : u->tara);
    preenchimento_->preenche(material_, u->materId && !u->materCode.isEmpty() ? QVariant(u->materCode.toUpper()) : QVariant(),
                             Modo::Correcao);
    const QVariant fabricacao = u->fabricacao.isValid() ? QVariant(u->fabricacao) : QVariant();
    preenchimento_->preenche(txtMfrMes, fabricacao, Modo::Correcao, QString::number(u->fabricacao.month()));
    preenchimento_->preenche(txtMfrAno, fabricacao, Modo::Correcao, QString::number(u->fabricacao.year()));
    // The tick is the unit's mark whatever its type (the save writes it, shown or hidden); the box is
    // shown for reefers only.
    if (u->typeTipo == QLatin1String("R"))
        chkCA->setVisible(true);
    else if (u->typeId)
        chkCA->setVisible(false);
    preenchimento_->preenche(chkCA, u->ca == QLatin1String("T"), Modo::Correcao);
    // A kind outside the list leaves the list as it is: only what the clerk chose for this unit, the
    // previous look-up's choice being emptied by the new look-up.
    if (tiposDeEquipamento().contains(u->tipoEquipamento))
        preenchimento_->preenche(cboType, u->tipoEquipamento, Modo::Correcao);
    preenchimento_->preenche(txtCSC, u->csc, Modo::Correcao);
    preencheNumero(*preenchimento_, txtPayLoad, u->payload);
}

void frmZIRCntr::gravar()
{
    dados::CadastroContainer u;
    QString atividade;
    Gravacao(this)
        .verifica([&] {
            const auto recusa = [](const QString& mensagem, QWidget* foco) {
                aviso(mensagem);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // Blanks are a CSC entry; the save stores it trimmed.
            if (txtCSC->text().isEmpty())
                return recusa(QStringLiteral("Por favor o CSC !"), txtCSC);
            if (txtMfrMes->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor o Mes do Mfr Date !"), txtMfrMes);
            if (txtMfrAno->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor o Ano do Mfr Date !"), txtMfrAno);
            if (cboType->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecione o Type !"), cboType);
            if (!material_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Material !"), cboMaterial);
            if (txtTara->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor digite a Tara !"), txtTara);
            const QString numero = NormalizaCntr(txtCntr->text());
            const QString codigoTipo = txtTpCntr->text().trimmed().toUpper();
            if (numero.isEmpty() ||
                (numero.size() <= 10 && codigoTipo != QLatin1String("GEN") && codigoTipo != QLatin1String("GENS")))
                return recusa(QStringLiteral("Por favor informe o numero correto do container !"), nullptr);
            // A number of container length is saved only when the look-up's tests pass: a number the
            // look-up refused never reaches the register (only the short numbers of gensets skip them).
            if (numero.size() >= 11) {
                if (const QString falha = falhaNumeroDigitado(numero); !falha.isEmpty())
                    return recusa(falha, txtCntr);
            }
            if (!tipo_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), cboTpCntr);
            // The month and year are checked as the boxes are left; a save reached without leaving
            // them checks them again, so no date that is not one reaches the database.
            if (!mesValido(txtMfrMes->text()))
                return recusa(QStringLiteral("Mes errado !"), txtMfrMes);
            if (!anoValido(txtMfrAno->text()))
                return recusa(QStringLiteral("Ano errado !"), txtMfrAno);
            u.tara = preenchimento_->valor(txtTara, numeroDaCaixa(txtTara->text()));
            if (!u.tara.isValid())
                return recusa(QStringLiteral("Por favor informe um número válido em Tara !"), txtTara);
            u.payload = preenchimento_->valor(txtPayLoad, numeroDaCaixa(txtPayLoad->text()));
            if (!u.payload.isValid())
                return recusa(QStringLiteral("Por favor informe um número válido em MGW !"), txtPayLoad);
            if (u.payload.isNull())
                u.payload = 0;
            u.numero = numero;
            u.typeId = tipo_->id().toLongLong();
            // Month and year as shown: the stored date itself, its day included.
            u.fabricacao = preenchimento_->intocada(txtMfrMes) && preenchimento_->intocada(txtMfrAno)
                               ? preenchimento_->valor(txtMfrMes, {}).toDate()
                               : dataFabricacao(txtMfrMes->text(), txtMfrAno->text());
            u.tipoEquipamento = cboType->currentText();
            u.materId = material_->id().toLongLong();
            u.csc = preenchimento_->texto(txtCSC, txtCSC->text()).toString();
            u.ca = chkCA->isChecked();
            return true;
        })
        .confereLinha(retrato_, txtCntr)
        .grava([&](db::Connection& c) {
            const dados::CadastroGravado g = dados::gravaCadastro(c, cntrId_, u);
            atividade = g.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");
            GravaLog(txtCntr->text(), QStringLiteral("Container - Talvik"), atividade, sessao().UsuarioLogin,
                     QStringLiteral("Container"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Container já cadastrado !"), txtCntr)
        .depois([&] { limpar(); })
        .executa();
}

void frmZIRCntr::limpar()
{
    // The emptied number box no longer names the remembered unit, so it is forgotten with it.
    preenchimento_->novaConsulta();
    txtCntr->clear();
    tipo_->limpa();
    cboType->setCurrentIndex(-1);
    txtTara->clear();
    txtMfrMes->clear();
    txtMfrAno->clear();
    material_->limpa();
    txtCSC->clear();
    txtPayLoad->clear();
    chkCA->setChecked(false);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
