/*
 * Records the purchase of a container, or corrects one already recorded. When the number box loses
 * focus, the stored purchase is looked up, snapshots of its two rows are taken and the fields are
 * filled; saving checks the fields, compares the snapshots with the database, writes, and clears
 * the form. The filling helper remembers the stored value behind each box, so a field the user
 * leaves alone goes back with its full precision and not as the shortened text on screen. The ids,
 * snapshots and remembered values belong to one number and are dropped as soon as the number box
 * shows another.
 */
#include "containers/frmCompraContainer.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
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
#include "containers/dados/Compras.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Integer division: 200 / 15 gives 13.
constexpr int kTopo = 200 / 15;

// The line box finds lines and lessors alike; the list offers shipping lines only.
const QString kCondicaoArmador = QStringLiteral("ARM_ATIVO = 'T' AND ARM_COMPLETED IS NULL");
const QString kCondicaoListaArmador = QStringLiteral("ARM_TYPE = 'A' AND ARM_ATIVO = 'T' AND ARM_COMPLETED IS NULL");

}  // namespace

// The order matters: the boxes come first, then the code-and-name pairs that hold pointers to
// them, and then the connections that use both.
frmCompraContainer::frmCompraContainer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompraContainer"));
    preenchimento_ = new Preenchimento(this);
    setWindowTitle(QStringLiteral("Compra do Container"));
    setProperty("qvTopo", kTopo);
    setProperty("qvEsquerdaPelaTela", true);

    fraRecebimento = new QGroupBox(QStringLiteral("Recebimento"), this);
    fraRecebimento->setObjectName(QStringLiteral("fraRecebimento"));
    auto* g = new QGridLayout(fraRecebimento);
    // Builds one row with a code box and its name list. Box and list are passed as references to
    // pointers because the members are assigned here, and the pairs created further down use them.
    const auto par = [&](int linha, const QString& rotulo, QLineEdit*& caixa, const QString& nomeCaixa, int limite, ComboNome*& combo,
                         const QString& nomeCombo, const QString& nomeAcessivel) {
        caixa = novaCaixa(fraRecebimento, nomeCaixa, limite);
        caixa->setMaximumWidth(90);
        poeCampo(g, linha, 0, rotulo, caixa);
        combo = new ComboNome(fraRecebimento);
        combo->setObjectName(nomeCombo);
        combo->setMinimumWidth(240);
        combo->setAccessibleName(nomeAcessivel);
        g->addWidget(combo, linha, 2, 1, 3);
    };

    txtCntr = novaCaixa(fraRecebimento, QStringLiteral("txtCntr"), 13);
    preparaCaixaCntr(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container"), txtCntr);
    par(1, QStringLiteral("Tipo"), txtTpCntr, QStringLiteral("txtTpCntr"), 6, cboTpCntr, QStringLiteral("cboTpCntr"),
        QStringLiteral("Descrição do tipo"));
    par(2, QStringLiteral("Armador"), txtCodArm, QStringLiteral("txtCodArm"), 0, cboArm, QStringLiteral("cboArm"),
        QStringLiteral("Nome do armador"));
    txtTara = novaCaixa(fraRecebimento, QStringLiteral("txtTara"), 4);
    filtroSoNumeros(txtTara);
    poeCampo(g, 3, 0, QStringLiteral("Tara"), txtTara);
    par(4, QStringLiteral("Deposito"), txtDepot, QStringLiteral("txtDepot"), 0, cboDepot, QStringLiteral("cboDepot"),
        QStringLiteral("Nome do depósito"));
    txtPayLoad = novaCaixa(fraRecebimento, QStringLiteral("txtPayLoad"), 7);
    filtroSoNumeros(txtPayLoad);
    poeCampo(g, 5, 0, QStringLiteral("MGW"), txtPayLoad);
    rozDTPaquisicao = novaCaixa(fraRecebimento, QStringLiteral("rozDTPaquisicao"));
    // The mask has to agree with the dd/MM/yyyy and HH:mm formats used when these boxes are filled
    // and when gravar parses them again.
    defineMascara(rozDTPaquisicao, QStringLiteral("##/##/####"));
    poeCampo(g, 6, 0, QStringLiteral("Data"), rozDTPaquisicao);
    rozHora = novaCaixa(fraRecebimento, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    poeCampo(g, 6, 2, QStringLiteral("Hora"), rozHora);
    // Month and year are two boxes for a single stored date; gravar joins them again.
    txtMfrMes = novaCaixa(fraRecebimento, QStringLiteral("txtMfrMes"), 2);
    txtMfrMes->setMaximumWidth(40);
    filtroSoNumeros(txtMfrMes);
    poeCampo(g, 7, 0, QStringLiteral("Dt.Fabr."), txtMfrMes);
    txtMfrAno = novaCaixa(fraRecebimento, QStringLiteral("txtMfrAno"), 4);
    txtMfrAno->setMaximumWidth(60);
    txtMfrAno->setAccessibleName(QStringLiteral("Ano de fabricação"));
    filtroSoNumeros(txtMfrAno);
    g->addWidget(new QLabel(QStringLiteral("/"), fraRecebimento), 7, 2);
    g->addWidget(txtMfrAno, 7, 3);
    txtValorAquisicao = novaCaixa(fraRecebimento, QStringLiteral("txtValorAquisicao"), 7);
    filtroSoNumeros(txtValorAquisicao);
    poeCampo(g, 8, 0, QStringLiteral("Valor"), txtValorAquisicao);
    txtTaxaAquisicao = novaCaixa(fraRecebimento, QStringLiteral("txtTaxaAquisicao"), 5);
    filtroSoNumeros(txtTaxaAquisicao);
    poeCampo(g, 8, 2, QStringLiteral("Taxa"), txtTaxaAquisicao);
    txtObs = new QPlainTextEdit(fraRecebimento);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setMaximumHeight(70);
    limitaTexto(txtObs, 400);
    // The form's keys hold in the remarks too: Enter moves on, Esc closes the form.
    enterAvanca(txtObs);
    poeCampo(g, 9, 0, QStringLiteral("Observ."), txtObs, 4);
    g->setColumnStretch(4, 1);

    // The bar sets the three button pointers, so it has to come before the tab order and the click
    // connections that use them.
    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraRecebimento);
    tudo->addWidget(fraBotoes);

    QWidget* ordem[] = {txtCntr, txtTpCntr, cboTpCntr, txtCodArm, cboArm, txtTara, txtDepot, cboDepot, txtPayLoad,
                        rozDTPaquisicao, rozHora, txtMfrMes, txtMfrAno, txtValorAquisicao, txtTaxaAquisicao, txtObs,
                        cmdLimpar, cmdGravar, cmdSair};
    // Links each widget to the one before it: 19 entries give 18 links. A new field belongs in the
    // array at its place on screen, or it falls outside this chain.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {.tabela = QStringLiteral("CNTR_TYPE"), .campoCodigo = QStringLiteral("TYPE_CODE"),
                               .campoNome = QStringLiteral("TYPE_DESC"), .campoId = QStringLiteral("TYPE_ID")});
    // The list narrows to shipping lines while it fills, and the code box goes back to finding lessors too.
    connect(cboArm, &ComboNome::abrindoLista, this, [this] { armador_->defineCondicao(kCondicaoListaArmador); });
    // The connection above may name armador_ before it exists, because the lambda captures this
    // and reads the member only when the list opens.
    armador_ = new ParCodigoNome(txtCodArm, cboArm,
                                 {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"),
                                  .campoNome = QStringLiteral("ARM_NOME"), .campoId = QStringLiteral("ARM_ID"),
                                  .condicao = kCondicaoArmador});
    // Qt runs slots in the order they were connected: first the narrow condition, then whatever
    // the pair connected in its constructor, then this one, which restores the wide condition.
    // Placed above the constructor, it would undo the narrowing too early.
    connect(cboArm, &ComboNome::abrindoLista, this, [this] { armador_->defineCondicao(kCondicaoArmador); });
    // The active flag is the number 1 in this table, not the letter 'T' as in ARMADOR.
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                                   .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID"),
                                   .condicao = QStringLiteral("DEPOT_ATIVO = 1 AND DEPOT_COMPLETED IS NULL")});

    // Any edit that leaves a text other than the last number looked up drops the loaded purchase.
    // Deleting the last digit is enough, and typing it again does not bring the ids or snapshots
    // back; only another look-up does. limpar relies on this too, since emptying the box fires the
    // same signal.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_) {
            cntrId_ = crunId_ = 0;
            retratoUnidade_.esquece();
            retratoVisita_.esquece();
            // A purchase of another unit is saved with what the boxes show, not with the stored values
            // of the one shown before.
            for (QWidget* caixa : std::initializer_list<QWidget*>{txtTpCntr, txtTara, txtPayLoad, txtMfrMes, txtMfrAno, rozDTPaquisicao,
                                                                  rozHora, txtValorAquisicao, txtTaxaAquisicao, txtObs, txtCodArm, txtDepot})
                preenchimento_->esquece(caixa);
        }
    });
    // The widget that takes the focus is handed on, so that the number check can tell a move to
    // Limpar or Sair from a move to another field.
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraNumero(novoFoco); });
    confereFabricacaoAoSair(txtMfrMes, txtMfrAno, cmdGravar);
    connect(cmdGravar, &QPushButton::clicked, this, &frmCompraContainer::gravar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmCompraContainer::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // If the server's clock can't be read, the failure is shown and the form still opens, with
    // date and hour empty. An exception leaving the constructor would mean no form at all.
    try {
        preencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Uses the server's clock because gravar compares against the same clock: a workstation running
// fast would otherwise propose a moment that the save refuses as future. The time is read before
// either box is touched, so a failure leaves both as they were.
void frmCompraContainer::preencheDataHora()
{
    const QDateTime agora = banco().agoraServidor();
    rozDTPaquisicao->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

// An empty result from the number check ends the look-up and leaves the ids, snapshots and fields
// as they are.
void frmCompraContainer::procuraNumero(QWidget* novoFoco)
{
    const QString numero = aceitaNumeroCntr(txtCntr, novoFoco, {cmdLimpar, cmdSair});
    if (numero.isEmpty())
        return;
    dados::CompraRegistrada r;
    // Dropped before the read, so that a failing look-up can't leave the snapshots of an earlier
    // unit to be compared at the save.
    retratoUnidade_.esquece();
    retratoVisita_.esquece();
    {
        Ampulheta ampulheta;
        r = dados::leCompra(banco(), numero);
        // Both a unit and a visit are required, since each snapshot needs its row's id.
        if (r.unidade && r.crunId) {
            // The unit's row and its purchase visit as they stand just before they are shown: the save
            // is refused when another workstation changes either meanwhile.
            retratoUnidade_ = dados::RetratoLinha(QStringLiteral("CONTAINER"), QStringLiteral("CNTR_ID"), dados::colunasDaCompraNaUnidade());
            retratoVisita_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), dados::colunasDaCompraNaVisita());
            retratoUnidade_.tira(banco(), r.unidade->cntrId);
            retratoVisita_.tira(banco(), r.crunId);
            // Read again because the first read only supplied the ids. A change made between that
            // read and the snapshots would be in the snapshots but not on screen, and the save
            // would overwrite it unnoticed. Now such a change is shown, and one made after the
            // snapshots makes the save refuse.
            r = dados::leCompra(banco(), numero);
        }
    }
    numeroLembrado_ = numero;
    // The purchase is found through a visit: a registered unit without one is no purchase, and the
    // fields keep what they show.
    cntrId_ = r.unidade && r.crunId ? r.unidade->cntrId : 0;
    crunId_ = r.crunId;
    // Also covers a purchase that the first read found and the second did not: its snapshots must
    // not guard a save that shows none of its values.
    if (!cntrId_) {
        retratoUnidade_.esquece();
        retratoVisita_.esquece();
    }
    if (r.unidade && r.crunId) {
        // A recorded purchase shows its own values: one it does not hold empties its field, so
        // nothing of the unit shown before is saved onto this one.
        const dados::UnidadeRegistrada& u = *r.unidade;
        using Modo = Preenchimento::Modo;
        preenchimento_->novaConsulta();
        preenchimento_->preenche(tipo_, u.typeId ? QVariant(u.typeCode.toUpper()) : QVariant(), Modo::Correcao);
        // A missing tare is shown as 0, as are a missing value and rate below, so the emptiness
        // tests in gravar let them through. The MGW has no such default: a purchase stored without
        // one needs it typed before it can be saved.
        preencheNumero(*preenchimento_, txtTara, u.tara.isNull() ? QVariant(0) : u.tara);
        preencheNumero(*preenchimento_, txtPayLoad, u.payload);
        const QVariant fabricacao = u.fabricacao.isValid() ? QVariant(u.fabricacao) : QVariant();
        // Both boxes remember the whole date and show only their part. For 17/03/2015 they show 3
        // and 2015; while neither is touched, gravar gets the 17th back.
        preenchimento_->preenche(txtMfrMes, fabricacao, Modo::Correcao, QString::number(u.fabricacao.month()));
        preenchimento_->preenche(txtMfrAno, fabricacao, Modo::Correcao, QString::number(u.fabricacao.year()));
        const QVariant quando = u.dtAquisicao.isValid() ? QVariant(u.dtAquisicao) : QVariant();
        // Same scheme: date and hour boxes both remember the full moment, and gravar takes it,
        // seconds included, from rozHora.
        preenchimento_->preenche(rozDTPaquisicao, quando, Modo::Correcao, u.dtAquisicao.toString(QStringLiteral("dd/MM/yyyy")));
        preenchimento_->preenche(rozHora, quando, Modo::Correcao, u.dtAquisicao.toString(QStringLiteral("HH:mm")));
        preencheNumero(*preenchimento_, txtValorAquisicao, u.valorAquisicao.isNull() ? QVariant(0) : u.valorAquisicao);
        preencheNumero(*preenchimento_, txtTaxaAquisicao, u.taxaAquisicao.isNull() ? QVariant(0) : u.taxaAquisicao);
        preenchimento_->preenche(txtObs, u.obsAquisicao, Modo::Correcao);
    }
    // Line and depot belong to the visit and not to the unit, hence the separate test.
    if (r.crunId) {
        preenchimento_->preenche(armador_, r.armCode.isEmpty() ? QVariant() : QVariant(r.armCode), Preenchimento::Modo::Correcao);
        preenchimento_->preenche(deposito_, r.depotCode.isEmpty() ? QVariant() : QVariant(r.depotCode), Preenchimento::Modo::Correcao);
    }
    // A unit in the depot by another movement cannot be bought: said now, and refused again at the save.
    if (!r.outroMovimento.isEmpty())
        aviso(QStringLiteral("Conteiner já esta no Terminal (") + r.outroMovimento + QStringLiteral(") !"));
}

// The steps share d, which the check fills and the write reads. A check that returns false means
// no save. A uniqueness error from the database is told as the unit being in the terminal already,
// which covers a visit that another workstation recorded after the look-up. The form is cleared
// only as the step after the write.
void frmCompraContainer::gravar()
{
    dados::DadosCompra d;
    Gravacao(this)
        .verifica([&] {
            // Returns false so that a failed test can show its message, place the focus and leave
            // the check in one statement. A null widget leaves the focus where it is.
            const auto recusa = [](const QString& mensagem, QWidget* foco) {
                aviso(mensagem);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            const QString numero = NormalizaCntr(txtCntr->text());
            const QString codigoTipo = txtTpCntr->text().trimmed().toUpper();
            if (numero.isEmpty())
                return recusa(QStringLiteral("Por favor informe o Container !"), txtCntr);
            // Numbers of up to 10 characters are accepted only for the types GEN and GENS, and
            // they skip the test below. With 10 characters and any other type code, or none yet,
            // the save stops here; with 11 or more, the type doesn't matter and the number itself
            // is tested.
            if (numero.size() <= 10 && codigoTipo != QLatin1String("GEN") && codigoTipo != QLatin1String("GENS"))
                return recusa(QStringLiteral("Por favor informe o numero correto do container !"), nullptr);
            // A number of container length is bought only when the look-up's tests pass.
            if (numero.size() >= 11) {
                if (const QString falha = falhaNumeroDigitado(numero); !falha.isEmpty())
                    return recusa(falha, txtCntr);
            }
            if (!tipo_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), cboTpCntr);
            if (!armador_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Armador !"), cboArm);
            if (!deposito_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Depósito !"), cboDepot);
            // Emptiness is tested on the text before any conversion, so that a blank box gets a
            // message of its own and not the one for an invalid number.
            if (txtTara->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe a Tara !"), txtTara);
            if (txtPayLoad->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe o MGW !"), txtPayLoad);
            if (txtMfrMes->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe o Mês da Data da Fabricação !"), txtMfrMes);
            if (txtMfrAno->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe o Ano da Data da Fabricação !"), txtMfrAno);
            const QString data = textoMascarado(rozDTPaquisicao);
            if (!ValidaData(data))
                return false;
            // Date and hour as shown: the stored moment itself, its seconds included.
            const QDateTime quando =
                preenchimento_->intocada(rozDTPaquisicao) && preenchimento_->intocada(rozHora)
                    ? preenchimento_->valor(rozHora, {}).toDateTime()
                    : QDateTime::fromString(data + QLatin1Char(' ') + textoMascarado(rozHora), QStringLiteral("dd/MM/yyyy HH:mm"));
            // The date has already passed ValidaData, so an invalid moment is put down to the
            // hour: 25:10, for instance, can't be parsed as HH:mm.
            if (!quando.isValid()) {
                erro(QStringLiteral("Hora invalida !"));
                rozHora->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // The limit is the server's time brought to the minute, because the boxes show no
            // seconds. A moment equal to the limit passes.
            if (quando > aoMinuto(banco().agoraServidor()))
                return recusa(QStringLiteral("Data/Hora é maior que a Data/Hora corrente !"), rozDTPaquisicao);
            // Gives the stored value while the box is untouched and the parsed text once it was
            // edited. The same holds for the rate, the tare and the MGW.
            d.valor = preenchimento_->valor(txtValorAquisicao, numeroDaCaixa(txtValorAquisicao->text()));
            if (!d.valor.isValid() || d.valor.isNull())
                return recusa(QStringLiteral("Valor da Aquisição Inválido !"), txtValorAquisicao);
            d.taxa = preenchimento_->valor(txtTaxaAquisicao, numeroDaCaixa(txtTaxaAquisicao->text()));
            if (!d.taxa.isValid() || d.taxa.isNull())
                return recusa(QStringLiteral("Taxa inválida !"), txtTaxaAquisicao);
            if (!mesValido(txtMfrMes->text()))
                return recusa(QStringLiteral("Mes errado !"), txtMfrMes);
            if (!anoValido(txtMfrAno->text()))
                return recusa(QStringLiteral("Ano errado !"), txtMfrAno);
            d.tara = preenchimento_->valor(txtTara, numeroDaCaixa(txtTara->text()));
            if (!d.tara.isValid())
                return recusa(QStringLiteral("Por favor informe um número válido em Tara !"), txtTara);
            d.payload = preenchimento_->valor(txtPayLoad, numeroDaCaixa(txtPayLoad->text()));
            if (!d.payload.isValid())
                return recusa(QStringLiteral("Por favor informe um número válido em MGW !"), txtPayLoad);
            d.numero = numero;
            // The three ids can be read here because temEscolha was tested for each pair above.
            d.typeId = tipo_->id().toLongLong();
            d.armId = armador_->id().toLongLong();
            d.depotId = deposito_->id().toLongLong();
            // Month and year as shown: the stored date itself, its day included.
            d.fabricacao = preenchimento_->intocada(txtMfrMes) && preenchimento_->intocada(txtMfrAno)
                               ? preenchimento_->valor(txtMfrMes, {}).toDate()
                               : dataFabricacao(txtMfrMes->text(), txtMfrAno->text());
            d.quando = quando;
            d.obs = preenchimento_->texto(txtObs, txtObs->toPlainText()).toString();
            return true;
        })
        .confereLinha(retratoUnidade_, txtCntr)
        .confereLinha(retratoVisita_, txtCntr)
        .grava([&](db::Connection& c) {
            // The log entry follows the write, so a purchase that fails with an exception is not
            // logged. visitaIncluida tells whether the write added a visit, logged as Inclusao, or
            // changed an existing one, logged as Alteracao.
            const dados::CompraGravada gravada = dados::gravaCompra(c, d);
            GravaLog(txtCntr->text(), QStringLiteral("Compra de Container - Talvik"),
                     gravada.visitaIncluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin,
                     QStringLiteral("Compra de Container"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Conteiner já esta no Terminal !"), txtCntr)
        .depois([&] { limpar(); })
        .executa();
}

// Runs for the button and after a successful save. Emptying txtCntr also resets the ids and
// snapshots through its textChanged handler, so they are not reset here.
void frmCompraContainer::limpar()
{
    preenchimento_->novaConsulta();
    txtCntr->clear();
    tipo_->limpa();
    txtTara->clear();
    txtMfrMes->clear();
    txtMfrAno->clear();
    txtPayLoad->clear();
    // Date and hour go back to the server's present time and are not emptied. A failure is caught
    // here so that the fields below are still cleared; the two boxes then keep their old text.
    try {
        preencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    armador_->limpa();
    deposito_->limpa();
    txtValorAquisicao->clear();
    txtTaxaAquisicao->clear();
    txtObs->clear();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
