#include "registers/frmServicos.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "registers/dados/CodigosReparo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

const ListaCodigos& listaServicos()
{
    static const ListaCodigos lista{
        .tabela = QStringLiteral("SERVICOS"),
        .prefixo = QStringLiteral("SERV"),
        .navegacao = QStringLiteral("frmServicos"),
        .tituloNavegacao = QStringLiteral("Serviços - Cadastro"),
        .grade = QStringLiteral("grdServicos"),
        .tituloColunaNome = QStringLiteral("Serviços"),
        .topoNavegacao = 200,
        .esquerdaPelaTela = true,
        .teclasNavegacao = TeclasCodigo::todas,
        .pergunta = QStringLiteral("Confirma exclusão do Servicos ( "),
        .naoEncontradoCodigo = QStringLiteral("Material não encontrado !"),
        .naoEncontradoNome = QStringLiteral("Serviço não encontrado !"),
        .rotinaExclusao = QStringLiteral("Servicos - Talvik"),
        .programaExclusao = QStringLiteral("Servicos"),
    };
    return lista;
}

frmServicos::frmServicos(QWidget* pai)
    : FrmNavegacaoCodigo(listaServicos(), [](FrmNavegacao* n) { return new frmZIRServicos(n); }, pai)
{
}

namespace {

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRServicos");
    d.titulo = QStringLiteral("Cadastro de Serviços");
    d.tabela = QStringLiteral("SERVICOS");
    d.campoId = QStringLiteral("SERV_ID");
    d.rotina = QStringLiteral("Servicos - Talvik");
    d.programa = QStringLiteral("Servicos");
    d.colunaDocumento = QStringLiteral("SERV_CODE");
    d.documentoComoDigitado = true;
    return d;
}

QComboBox* novaLista(QWidget* pai, const QString& nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(-1);
    return c;
}

// A code box and its name combo on one line of the grid, the label naming both.
ComboNome* poePar(QGridLayout* g, int linha, const QString& rotulo, QLineEdit* caixa, const QString& nomeCombo)
{
    poeCampo(g, linha, 0, rotulo, caixa);
    auto* combo = new ComboNome(g->parentWidget());
    combo->setObjectName(nomeCombo);
    combo->setAccessibleName(rotulo);
    combo->setMinimumWidth(300);
    g->addWidget(combo, linha, 2, 1, 2);
    return combo;
}

// The pair's lists offer only the rows still in use.
DefinicaoPar definicaoPar(const char* tabela, const char* prefixo)
{
    const QString p = QLatin1String(prefixo);
    return {.tabela = QLatin1String(tabela),
            .campoCodigo = p + QStringLiteral("_CODE"),
            .campoNome = p + QStringLiteral("_NOME"),
            .campoId = p + QStringLiteral("_ID"),
            .condicao = p + QStringLiteral("_COMPLETED IS NULL")};
}

}  // namespace

frmZIRServicos::frmZIRServicos(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Serviços"), this);
    quadro->setObjectName(QStringLiteral("fraServicos"));
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    rotuloId->setMinimumWidth(80);
    poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), kTamanhoCodigo);
    // Typing stops at five characters; a longer code the form proposes (or a stored one) shows whole.
    limiteAoDigitar(txtCode, kTamanhoCodigo);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    cboClassServico = novaLista(quadro, QStringLiteral("cboClassServico"), {QStringLiteral("ESTRUTURA"), QStringLiteral("LAVAÇÂO")});
    poeCampo(g, 1, 2, QStringLiteral("Classificação do Serviço"), cboClassServico);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 70);
    txtNome->setMinimumWidth(420);
    poeCampo(g, 2, 0, QStringLiteral("Descrição"), txtNome, 3);
    txtTraducao = novaCaixa(quadro, QStringLiteral("txtTraducao"), 70);
    poeCampo(g, 3, 0, QStringLiteral("Tradução"), txtTraducao, 3);
    txtCodReparo = novaCaixa(quadro, QStringLiteral("txtCodReparo"));
    cboReparo = poePar(g, 4, QStringLiteral("Reparo"), txtCodReparo, QStringLiteral("cboReparo"));
    txtCodComp = novaCaixa(quadro, QStringLiteral("txtCodComp"));
    cboComp = poePar(g, 5, QStringLiteral("Componente"), txtCodComp, QStringLiteral("cboComp"));
    txtCodMaterial = novaCaixa(quadro, QStringLiteral("txtCodMaterial"));
    cboMaterial = poePar(g, 6, QStringLiteral("Material"), txtCodMaterial, QStringLiteral("cboMaterial"));
    txtCodUnidade = novaCaixa(quadro, QStringLiteral("txtCodUnidade"));
    cboUnidade = poePar(g, 7, QStringLiteral("Unidade"), txtCodUnidade, QStringLiteral("cboUnidade"));
    cboType = novaLista(quadro, QStringLiteral("cboType"),
                        {QStringLiteral("CON"), QStringLiteral("GEN"), QStringLiteral("REF"), QStringLiteral("TNK"), QStringLiteral("TLR")});
    poeCampo(g, 8, 0, QStringLiteral("Equipamento"), cboType);
    chkServ_Ativo = new QCheckBox(QStringLiteral("Ativo"), quadro);
    chkServ_Ativo->setObjectName(QStringLiteral("chkServ_Ativo"));
    g->addWidget(chkServ_Ativo, 8, 2);
    cboTpServico = novaLista(quadro, QStringLiteral("cboTpServico"), {QStringLiteral("ESTRUTURA"), QStringLiteral("MAQUINARIO")});
    poeCampo(g, 9, 0, QStringLiteral("Tp. Serviço"), cboTpServico);
    cboTpCalculo = novaLista(quadro, QStringLiteral("cboTpCalculo"),
                             {QStringLiteral("UNITÁRIO (VALOR UNITÁRIO POR REPARO)"), QStringLiteral("QUADRADA  (MEDIDA QUADRADA DA UNIDADE)"),
                              QStringLiteral("CÚBICA (MEDIDA CÚBICA DA UNIDADE) ")});
    poeCampo(g, 10, 0, QStringLiteral("Tp. Calculo"), cboTpCalculo, 3);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCode,        cboClassServico, txtNome,    txtTraducao,   txtCodReparo, cboReparo,
                        txtCodComp,     cboComp,         txtCodMaterial, cboMaterial, txtCodUnidade, cboUnidade,
                        cboType,        chkServ_Ativo,   cboTpServico, cboTpCalculo, cmdGravar,    cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // Enter moves on and typed letters become capitals; Esc does not close this form.
    aplicaTeclas(this, TeclasCodigo::enterMaiusculas);

    auto* parReparo = new ParCodigoNome(txtCodReparo, cboReparo, definicaoPar("REPARO_REPAIR", "REPAIR"));
    parComp = new ParCodigoNome(txtCodComp, cboComp, definicaoPar("REPARO_COMPONENT", "REPCOM"));
    auto* parMaterial = new ParCodigoNome(txtCodMaterial, cboMaterial, definicaoPar("REPARO_MATERIAL", "MATER"));
    auto* parUnidade = new ParCodigoNome(txtCodUnidade, cboUnidade, definicaoPar("REPARO_MEASUREMENT", "MEASU"));
    connect(parComp, &ParCodigoNome::escolhido, this, &frmZIRServicos::propoeCodigo);
    // The rule runs on every choice of the equipment, the one already shown included, and whenever the
    // load sets another one.
    connect(cboType, &QComboBox::currentIndexChanged, this, &frmZIRServicos::regraEquipamento);
    connect(cboType, &QComboBox::activated, this, &frmZIRServicos::regraEquipamento);
    cboType->setCurrentIndex(0);

    // Declared in the order the save checks them; the question on "Ativo" comes after the component.
    campos.texto(txtCode, QStringLiteral("SERV_CODE")).obrigatorio(QStringLiteral("Codigo do Servico !"));
    campos.texto(txtNome, QStringLiteral("SERV_NOME")).obrigatorio(QStringLiteral("Descrição do Serviço !"));
    Campo& reparo = campos.par(parReparo, QStringLiteral("REPAIR_ID")).obrigatorio(QStringLiteral("Informe o reparo !"));
    // An Alterar shows the component's code before the repair's, though the save asks for the repair first.
    campoComp = &campos.par(parComp, QStringLiteral("REPCOM_ID")).obrigatorio(QStringLiteral("Informe o componente !")).carregaAntesDe(reparo);
    campos.par(parMaterial, QStringLiteral("MATER_ID")).obrigatorio(QStringLiteral("Informe o material !"));
    campos.par(parUnidade, QStringLiteral("MEASU_ID")).obrigatorio(QStringLiteral("Informe a unidade !"));
    // Equipment: a stored kind that is not listed leaves the list on "CON".
    campos
        .proprio(
            cboType, QStringLiteral("SERV_TP_EQUIP"),
            [this](const QVariant& v) {
                const int i = v.isNull() ? -1 : cboType->findText(v.toString().trimmed());
                if (i >= 0)
                    cboType->setCurrentIndex(i);
            },
            [this]() -> std::optional<QVariant> {
                if (cboType->currentIndex() < 0)
                    return std::nullopt;
                return cboType->currentText().toUpper();
            })
        .obrigatorio(QStringLiteral("Informe o equipamento !"));
    // Kind of work: 'M' machinery, anything else structure. A locked list keeps what was loaded until
    // the equipment is chosen again.
    campos
        .proprio(
            cboTpServico, QStringLiteral("SERV_TP_SERV"),
            [this](const QVariant& v) { cboTpServico->setCurrentIndex(v.toString().trimmed() == QLatin1String("M") ? 1 : 0); },
            [this]() -> std::optional<QVariant> {
                if (cboTpServico->currentIndex() < 0)
                    return std::nullopt;
                return cboTpServico->currentText().left(1);
            })
        .obrigatorio(QStringLiteral("Informe o tipo de serviço !"));
    // Calculation: the item whose first letter is the stored one; none for another letter.
    campos
        .proprio(
            cboTpCalculo, QStringLiteral("SERV_TP_CALC"),
            [this](const QVariant& v) {
                const QString letra = v.isNull() ? QString() : v.toString().trimmed();
                int achado = -1;
                for (int i = 0; i < cboTpCalculo->count() && !letra.isEmpty(); ++i)
                    if (cboTpCalculo->itemText(i).left(1) == letra) {
                        achado = i;
                        break;
                    }
                cboTpCalculo->setCurrentIndex(achado);
            },
            [this]() -> std::optional<QVariant> {
                if (cboTpCalculo->currentIndex() < 0)
                    return std::nullopt;
                return cboTpCalculo->currentText().left(1);
            },
            [this] { cboTpCalculo->setCurrentIndex(-1); })
        .obrigatorio(QStringLiteral("Informe o tipo de calculo !"));
    // Classification: 'E' structure repair, any other stored letter washing.
    campos
        .proprio(
            cboClassServico, QStringLiteral("SERV_TIPO"),
            [this](const QVariant& v) {
                if (!v.isNull())
                    cboClassServico->setCurrentIndex(v.toString().trimmed() == QLatin1String("E") ? 0 : 1);
            },
            [this]() -> std::optional<QVariant> {
                if (cboClassServico->currentIndex() < 0)
                    return std::nullopt;
                return cboClassServico->currentIndex() == 0 ? QStringLiteral("E") : QStringLiteral("L");
            },
            [this] { cboClassServico->setCurrentIndex(-1); })
        .obrigatorio(QStringLiteral("Informe a classificação do Serviço !"));
    // The translation keeps its case, loses accents and apostrophes, and a blank one is stored as null.
    campos.texto(txtTraducao, QStringLiteral("SERV_NOME_PORT")).normaliza(AparaEspacos | SemAcentos).vazioNulo();
    campos.marca(chkServ_Ativo, QStringLiteral("SERV_ATIVO"), QStringLiteral("S"), QStringLiteral("N"));
}

// Only a reefer service can be machinery work: any other equipment sets structure and locks the list.
void frmZIRServicos::regraEquipamento()
{
    if (cboType->currentText() == QLatin1String("REF")) {
        cboTpServico->setEnabled(true);
        return;
    }
    cboTpServico->setCurrentIndex(0);
    cboTpServico->setEnabled(false);
}

// A component chosen while the code box is empty proposes the service code: the component's code
// followed by what the repair box holds, whole, however long (the box limits only what is typed).
void frmZIRServicos::propoeCodigo()
{
    if (!txtCode->text().isEmpty())
        return;
    txtCode->setText(txtCodComp->text() + txtCodReparo->text());
}

// A service is loaded only whole: when its row or one of its four codes' rows is not there, the form
// shows the grid's code and name and leaves everything else as a new service starts.
void frmZIRServicos::carregaAlteracao()
{
    if (dados::servicoComSeusCodigos(banco(), id())) {
        FrmEdicao::carregaAlteracao();
        return;
    }
    preenchimento()->preenche(txtCode, textoCelula(1).trimmed(), Preenchimento::Modo::NovaLinha);
    preenchimento()->preenche(txtNome, textoCelula(2).trimmed(), Preenchimento::Modo::NovaLinha);
}

bool frmZIRServicos::valida()
{
    const QString titulo = definicao().tituloGravar;
    for (const Campo* c : campos.campos()) {
        const QString m = c->falha();
        if (!m.isEmpty()) {
            aviso(m, titulo);
            if (c->widget())
                c->widget()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (c == campoComp && !chkServ_Ativo->isChecked() &&
            !perguntaSemIcone(QStringLiteral("Você deseja desativar este serviço?"), QStringLiteral("Desativar Serviço")))
            return false;
    }
    return true;
}

}  // namespace qv::reg
