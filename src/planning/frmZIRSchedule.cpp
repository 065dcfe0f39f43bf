/*
 * Edits one discharge schedule: the header boxes above, the expected units and drivers below.
 * monta builds the screen in the constructor; afterwards carregaInclusao prepares a blank
 * schedule, carregaAlteracao loads a stored one and gravar checks and saves it. Loaded values pass
 * through preenchimento_, so that the save can hand an untouched box back as it was stored. The
 * two quantity boxes are shared ground: the load fills them, listing the units recounts over them,
 * and the save recounts once more before reading them.
 */
#include "planning/frmZIRSchedule.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "planning/dados/Schedules.h"
#include "platform/db/Connection.h"
#include "planning/frmSheCntrDesc.h"
#include "registers/FrmNavegacao.h"
#include "shell/Sessao.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace qv::plan {

namespace {

// The masked hour box with no digit typed. gravar compares against it to tell a missing hour from
// a wrong one, so it must follow the ##:## mask set in monta.
const QString kHoraVazia = QStringLiteral("__:__");

QDateEdit* dataHoje(QWidget* pai, const QString& nome)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}

}  // namespace

frmZIRSchedule::frmZIRSchedule(reg::FrmNavegacao* navegacao, QWidget* pai)
    : FormEdicaoSchedule(navegacao,
                         definicaoSchedule(QStringLiteral("frmZIRSchedule"), QStringLiteral("Schedule de Descarga - Cadastro"),
                                           QStringLiteral("SCHEDULE"), QStringLiteral("SCHE_ID"), dados::kRotinaScheduleDescarga),
                         dados::TipoSchedule::Descarga, pai)
{
    preenchimento_ = new Preenchimento(this);
    monta();
}

// The order of the calls matters: novoQuadro supplies the layout g, poeParNaCadeia supplies the
// port's two boxes, and ligaPares can tie those boxes together only once they exist.
void frmZIRSchedule::monta()
{
    QGridLayout* g = nullptr;
    QGroupBox* quadro = novoQuadro(g);
    poeNavio(g, 0, 10);
    poeViagem(g, 0);
    poeArmador(g, 1);
    poeTerminal(g, 2, QStringLiteral("Terminal Origem"));
    poeParNaCadeia(g, 3, QStringLiteral("Porto Origem"), txtPortoOrig, QStringLiteral("txtPortoOrig"), 10, cboPortoOrig, QStringLiteral("cboPortoOrig"),
           QStringLiteral("Nome do Porto"));
    dtpDeadLine = dataHoje(quadro, QStringLiteral("dtpDeadLine"));
    poeCampo(g, 4, 0, QStringLiteral("Dead Line"), dtpDeadLine);
    dtpAtrac = dataHoje(quadro, QStringLiteral("dtpAtrac"));
    poeCampo(g, 4, 2, QStringLiteral("Dt.Atracação"), dtpAtrac);
    dtpOper = dataHoje(quadro, QStringLiteral("dtpOper"));
    poeCampo(g, 5, 0, QStringLiteral("Dt.Operação"), dtpOper);
    rozHora = novaCaixa(quadro, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    poeCampo(g, 5, 2, QStringLiteral("Hora"), rozHora);
    // The quantities take any key (the form's own keys aside); the save reads them as numbers.
    txtQtd20 = novaCaixa(quadro, QStringLiteral("txtQtd20"));
    txtQtd20->setAlignment(Qt::AlignCenter);
    poeCampo(g, 6, 0, QStringLiteral("Qtd. Cntr 20"), txtQtd20);
    txtQtd40 = novaCaixa(quadro, QStringLiteral("txtQtd40"));
    txtQtd40->setAlignment(Qt::AlignCenter);
    poeCampo(g, 6, 2, QStringLiteral("Qtd. Cntr 40"), txtQtd40);
    poeId(g, 6, 4);
    // The condition tests ARM_TYPE and ARM_COMPLETED besides ARM_ATIVO, so the choice here is
    // narrower than on the embarkation form, which tests ARM_ATIVO alone.
    ligaPares(QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null"), false, txtPortoOrig, cboPortoOrig);

    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("tabSchedule"));
    auto* abaCntr = new QWidget(abas);
    auto* lc = new QGridLayout(abaCntr);
    // These headings fix the column order: listaCntrs appends its values in the same sequence, and
    // excluirCntr names the Container column by its position, 2.
    criaGradeCntrs(abaCntr, {QStringLiteral("Id"), QStringLiteral("Arm"), QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"),
                             QStringLiteral("Tara"), QStringLiteral("Porto"), QStringLiteral("S.Serv")});
    grdSche_Cntr->setColumnHidden(0, true);
    QLabel* total = criaTotais(abaCntr);
    lc->addWidget(grdSche_Cntr, 0, 0, 1, 4);
    lc->addWidget(grdTipo, 1, 0, 1, 2);
    lc->addWidget(total, 1, 2);
    lc->addWidget(lblCntr, 1, 3);
    lc->addLayout(botoesCntr(abaCntr), 2, 0, 1, 4);
    abas->addTab(abaCntr, QStringLiteral("Containers"));
    poeAbaMotoristas(abas);

    montaSchedule(quadro, abas, rodape(true));
}

// The base resets first, so the values set here are the ones that remain. Clearing the hour makes
// gravar ask for it, while the dates already hold a usable day.
void frmZIRSchedule::carregaInclusao()
{
    FormEdicaoSchedule::carregaInclusao();
    for (QDateEdit* d : {dtpDeadLine, dtpAtrac, dtpOper})
        d->setDate(QDate::currentDate());
    rozHora->clear();
    cmdAlterar->setEnabled(false);
}

// The boxes are filled before the units are listed, because listaCntrs recounts over the quantity
// boxes; filled afterwards, they would show the stored figures instead of the counted ones. When
// the record is not found the boxes are not filled, but units and drivers are still read for id().
void frmZIRSchedule::carregaAlteracao()
{
    // The counts per size follow the units (their form recounts them), so they are not compared.
    tiraRetrato(QStringLiteral("SCHEDULE"), QStringLiteral("SCHE_ID"),
                {QStringLiteral("NAV_ID"), QStringLiteral("SCHE_VIAGEM"), QStringLiteral("SCHE_DEADLINE"), QStringLiteral("SCHE_ENT_NAVIO"),
                 QStringLiteral("SCHE_OPR_NAVIO"), QStringLiteral("TERM_ID"), QStringLiteral("ARM_ID"), QStringLiteral("PORT_ID")});
    const std::optional<dados::ScheduleLido> lido = dados::leScheduleDescarga(banco(), id());
    if (lido) {
        using M = Preenchimento::Modo;
        Preenchimento& p = *preenchimento_;
        const auto codigo = [](const QString& c) { return c.isEmpty() ? QVariant() : QVariant(c); };
        p.preenche(parNavio, codigo(lido->navCode), M::Correcao);
        p.preenche(parTerminal, codigo(lido->termCode), M::Correcao);
        p.preenche(parArm, codigo(lido->armCode), M::Correcao);
        p.preenche(parPorto, codigo(lido->portCode), M::Correcao);
        p.preenche(txtViagem, lido->s.viagem, M::Correcao);
        // The pickers show the day; an untouched one gives the stored moment back whole.
        p.preenche(dtpDeadLine, lido->s.deadline, M::Correcao);
        p.preenche(dtpAtrac, lido->s.atracacao, M::Correcao);
        p.preenche(dtpOper, lido->s.operacao, M::Correcao);
        // Day and hour are one stored moment, so the hour box is filled from operacao as well. Its
        // text is four bare digits for the mask: 14:30 is given as 1430. Without a valid moment no
        // text is given.
        const QDateTime operacao = db::Connection::dataHora(lido->s.operacao);
        p.preenche(rozHora, lido->s.operacao, M::Correcao,
                   operacao.isValid() ? std::optional<QString>(operacao.time().toString(QStringLiteral("HHmm"))) : std::nullopt);
        p.preenche(txtQtd20, lido->s.qtd20, M::Correcao);
        p.preenche(txtQtd40, lido->s.qtd40, M::Correcao);
    }
    // Access id -1 alone may type the quantities or delete the schedule; for other users the
    // quantities come from the load and the recount.
    const bool master = sessao().AcessoId == -1;
    txtQtd20->setEnabled(master);
    txtQtd40->setEnabled(master);
    cmdExcluir->setEnabled(master);
    listaCntrs();
    mostraMotoristas(dados::motoristasDoScheduleDescarga(banco(), id()));
}

void frmZIRSchedule::listaCntrs()
{
    QList<QStringList> linhas;
    for (const dados::CntrEsperado& e : dados::cntrsDoScheduleDescarga(banco(), id()))
        linhas.append({QString::number(e.scntrId), e.armCode, e.numero, e.tipoCode, e.tipoNome, e.tara, e.portCode, e.solicitacao});
    mostraCntrs(linhas, 1);
    CalcularCntrsDescarga();
}

// When algum is false both boxes become 0, whatever they held. Otherwise a size that has a count
// replaces its box and a size without one is left: 3 units of 20 and none of 40 write 3 in the
// first box and keep a 5 standing in the second. A box still blank after that becomes 0.
void frmZIRSchedule::CalcularCntrsDescarga()
{
    const dados::ContagemSchedule n = dados::contaCntrs(banco(), dados::TipoSchedule::Descarga, id());
    if (!n.algum) {
        txtQtd20->setText(QStringLiteral("0"));
        txtQtd40->setText(QStringLiteral("0"));
    } else {
        // A size without units keeps what its box holds (a master user's figure, or the one loaded).
        if (n.qtd20)
            txtQtd20->setText(QString::number(*n.qtd20));
        if (n.qtd40)
            txtQtd40->setText(QString::number(*n.qtd40));
        for (QLineEdit* c : {txtQtd20, txtQtd40})
            if (aparaEspacos(c->text()).isEmpty())
                c->setText(QStringLiteral("0"));
    }
    lblCntr->setText(QString::number(n.total));
}

bool frmZIRSchedule::viagemCadastrada()
{
    return dados::navioViagemCadastrado(banco(), parNavio->id().toLongLong(), txtViagem->text());
}

// gravaSchedule receives two steps: the first checks the boxes and fills s and documento, the
// second writes them on the connection it is given. Both lambdas hold these locals by reference,
// so they must have finished when gravar returns. A false from the first step is a refusal.
void frmZIRSchedule::gravar()
{
    dados::ScheduleDescarga s;
    QString documento;
    gravaSchedule(
        [&] {
            if (!confereObrigatorios({{Obrigatorio::Navio, QStringLiteral("Por favor selecione o Navio !")},
                                      {Obrigatorio::Viagem, QStringLiteral("Por favor digite a Viagem !")},
                                      {Obrigatorio::Armador, QStringLiteral("Por favor Informe o Armador !")},
                                      {Obrigatorio::Terminal, QStringLiteral("Por favor Informe o Terminal !")},
                                      {Obrigatorio::Porto, QStringLiteral("Por favor Informe o Porto de Origem !")}}))
                return false;
            // Blanks are tested before CalcularCntrsDescarga, which turns them into 0; after it
            // these two messages could never appear.
            if (aparaEspacos(txtQtd20->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digite a Qtd. Containers de 20!"), txtQtd20);
            if (aparaEspacos(txtQtd40->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digite a Qtd. Containers de 40!"), txtQtd40);
            // An empty mask is caught first, to ask for the hour. Entries such as 2_:30 or 25:00
            // get past this test, fail the parse and receive the other message.
            const QString hora = textoMascarado(rozHora);
            if (hora == kHoraVazia)
                return recusa(QStringLiteral("Por favor digite a hora !"), rozHora);
            // A partly typed or impossible hour is refused, never stored as another time.
            const QTime t = QTime::fromString(hora, QStringLiteral("HH:mm"));
            if (!t.isValid())
                return recusa(QStringLiteral("Hora invalida !"), rozHora);
            // Counted units win over a typed figure: the boxes are refreshed here, before they are
            // read, so a size with units is saved with its current count.
            CalcularCntrsDescarga();
            // A size without units keeps the figure typed: one that is no count of units is refused,
            // never stored as 0. The figure loaded and left as shown goes back as stored.
            QVariant qtd[2];
            // The index advances on both paths of the loop, which keeps qtd[0] for the 20 box and
            // qtd[1] for the 40 box.
            int i = 0;
            for (const auto& [caixa, rotulo] : {std::pair{txtQtd20, "Qtd. Cntr 20"}, std::pair{txtQtd40, "Qtd. Cntr 40"}}) {
                if (preenchimento_->intocada(caixa)) {
                    qtd[i++] = preenchimento_->valor(caixa, {});
                    continue;
                }
                // Read with "0" in front, as the tare is; what is no whole count of units is refused.
                const std::optional<double> lido = leNumero(QStringLiteral("0") + aparaEspacos(caixa->text()));
                // The upper bound is the largest int, so the cast that follows cannot overflow,
                // and the floor comparison turns down fractions: 12 passes, while 12.5 and
                // 3000000000 do not. lido is tested first because the other conditions dereference
                // it.
                const bool inteiro = lido && *lido >= 0 && *lido <= 2147483647.0 && std::floor(*lido) == *lido;
                const int n = inteiro ? int(*lido) : 0;
                if (!inteiro)
                    return recusa(QStringLiteral("Por favor informe um número válido em ") + QString::fromLatin1(rotulo) + QStringLiteral(" !"),
                                  caixa);
                qtd[i++] = n;
            }
            for (QDateEdit* d : {dtpDeadLine, dtpAtrac, dtpOper})
                if (dataDigitadaInvalida(d))
                    return recusa(QStringLiteral("Data Invalida !"), d);
            // No refusal follows from here on, so s is filled whole or not at all.
            s.id = id();
            s.navId = parNavio->id().toLongLong();
            s.viagem = preenchimento_->texto(txtViagem, txtViagem->text().toUpper()).toString();
            s.armId = parArm->id();
            s.portId = parPorto->id();
            s.termId = parTerminal->id().toLongLong();
            s.deadline = preenchimento_->valor(dtpDeadLine, dtpDeadLine->date());
            s.atracacao = preenchimento_->valor(dtpAtrac, dtpAtrac->date());
            // The operation's day and hour are one moment: stored whole while neither box was changed.
            s.operacao = preenchimento_->intocada(dtpOper) && preenchimento_->intocada(rozHora) ? preenchimento_->valor(dtpOper, {})
                                                                                                 : QVariant(QDateTime(dtpOper->date(), t));
            s.qtd20 = qtd[0];
            s.qtd40 = qtd[1];
            s.depotId = sessao().DepotId;
            documento = txtCodNav->text();
            return true;
        },
        [&](db::Connection& c) { return dados::gravaScheduleDescarga(c, s, documento, sessao().UsuarioLogin); });
}

// The report selects its rows by SCHE_ID, so there is nothing to print until the schedule has an
// id above 0.
void frmZIRSchedule::imprimir()
{
    if (id() > 0)
        imprimeSchedule(QStringLiteral("Rel-RelacDesc"), QStringLiteral("{SCHEDULE.SCHE_ID} = {?Schedule}"), QStringLiteral("Relação de Descarga"));
}

// Null when no form is open and also when the open one is of another class, so the result must be
// tested before use.
frmSheCntrDesc* frmZIRSchedule::formularioCntr() const
{
    return qobject_cast<frmSheCntrDesc*>(formularioAberto());
}

FormularioDaCadeia* frmZIRSchedule::criaFormularioCntr()
{
    return new frmSheCntrDesc(this, this);
}

// The question ends in an open parenthesis for the value of column 2, the container number, to
// follow. The function passed is what makes the shared routine delete a discharge unit.
void frmZIRSchedule::excluirCntr()
{
    excluiCntr(2, QStringLiteral(" Confirma exclusão, do tipo do container( "), dados::excluiCntrDescarga);
}

}  // namespace qv::plan
