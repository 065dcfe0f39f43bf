/*
 * Records, corrects or deletes the fuelling of one genset visit, fixed when the screen is opened.
 * The constructor builds the widgets and then loads them: the genset's data, the fuelling row if
 * there is one, the diesel price and the gate-out of the coupled container. Filled boxes go
 * through preenchimento_, which remembers the stored number behind the shown text, and numeroLido
 * chooses between the two for the difference and for the save. retrato_ holds the fuelling row as
 * it was read, and grava compares it before writing. Leaving the date or the litres box triggers a
 * check or a calculation.
 */
#include "repair/frmZIRRegOleo.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/dados/Configuracao.h"
#include "repair/FormatosEstimativa.h"
#include "repair/TelaOficina.h"
#include "repair/dados/Reefer.h"
#include "repair/frmRegDieselGenSet.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <cmath>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

namespace {
// A missing number becomes a null QVariant, not 0, so numeroLido can tell "nothing stored" from a
// stored zero.
QVariant comoValor(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
// The kind of failure message these screens show: the description alone.
void falha(const std::exception& e) { erro(QString::fromUtf8(e.what())); }

// What a box that takes only numbers says after the key's own refusal: the hour meter has words of
// its own.
const QString kSomenteNumero = QStringLiteral("Somente numero !");
const QString kSomenteNumeroHorimetro = QStringLiteral("Somente numero");

}  // namespace

// The order matters: carrega writes through preenchimento_ and into the labels and boxes, whose
// pointers have no value until monta has created them.
frmZIRRegOleo::frmZIRRegOleo(qint64 crunId, QWidget* parent) : QWidget(parent), crunId_(crunId)
{
    setObjectName(QStringLiteral("frmZIRRegOleo"));
    setWindowTitle(QStringLiteral("Registro de Consumo de Óleo"));
    preenchimento_ = new Preenchimento(this);
    monta();
    carrega();
}

void frmZIRRegOleo::monta()
{
    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    // The label member is held as a reference to its pointer, so the loop below can create the
    // label and set the member in one step.
    struct R {
        QLabel*& l;
        const char* nome;
        const char* texto;
    };
    // The order of the rows is the order on the screen, filled left to right in pairs. A label
    // declared in the header has to be created here or further down, as lblDifOleo is; otherwise
    // carrega would write through a pointer that was never set.
    const R rotulos[] = {{lblNumGenset, "lblNumGenset", "Nº GenSet"},       {lblDtEntrada, "lblDtEntrada", "Data Entrada"},
                         {lblCntr, "lblCntr", "Container Nº"},              {lblTpCntr, "lblTpCntr", "Tipo"},
                         {lblTara, "lblTara", "Tara"},                      {lblPlaca, "lblPlaca", "Placa Veiculo"},
                         {lblMotorista, "lblMotorista", "Motorista"},       {lblTransp, "lblTransp", "Transportadora"},
                         {lblBooking, "lblBooking", "Nº Booking"},          {lblData, "lblData", "Data Saida"},
                         {lblHora, "lblHora", "Hora"},                      {lblArmador, "lblArmador", "Armador"},
                         {lblNavio, "lblNavio", "Navio"},                   {lblViagem, "lblViagem", "Viagem"},
                         {lblPortoDesc, "lblPortoDesc", "Porto Descarga"},  {lblPortoFinal, "lblPortoFinal", "Porto Dest.Final"},
                         {lblIntercambio, "lblIntercambio", "Nº Intercambio"}, {lblProbe, "lblProbe", "Probe"},
                         {lblCliente, "lblCliente", "Exportador"},          {lblPayLoad, "lblPayLoad", "M.G.W."},
                         {lblTipoCarga, "lblTipoCarga", "Tipo da Carga"},   {lblOleo, "lblOleo", "Nivel do Oleo"},
                         {lblHorimetro, "lblHorimetro", "Horimetro"},       {lbltk01, "lbltk01", "Tanque 01 Lacre 01"},
                         {lbltk02, "lbltk02", "Lacre 02"},                  {lbltk03, "lbltk03", "Tanque 02 Lacre 01"},
                         {lbltk04, "lbltk04", "Lacre 02"}};
    int n = 0;
    for (const R& r : rotulos) {
        r.l = rotulo(fra, QString::fromLatin1(r.nome));
        // Two fields share a grid row, each starting two columns after the other. lblPlaca is
        // entry 5, so it goes to row 5 / 2 = 2 and column (5 % 2) * 2 = 2.
        poeCampo(g, n / 2, (n % 2) * 2, QString::fromUtf8(r.texto), r.l);
        ++n;
    }
    auto* fraAbast = new QGroupBox(this);
    auto* ga = new QGridLayout(fraAbast);
    txtVlrDiesel = novaCaixa(fraAbast, QStringLiteral("txtVlrDiesel"), 5);
    poeCampo(ga, 0, 0, QStringLiteral("Vlr.Diesel"), txtVlrDiesel);
    txtOleoSobra = novaCaixa(fraAbast, QStringLiteral("txtOleoSobra"), 3);
    poeCampo(ga, 0, 2, QStringLiteral("Oleo/Tanque(Sobra)"), txtOleoSobra);
    rozDtAbast = oficina::mascarada(fraAbast, QStringLiteral("rozDtAbast"), QStringLiteral("##/##/####"));
    poeCampo(ga, 1, 0, QStringLiteral("Data Abastecimento"), rozDtAbast);
    txtNumOleo = novaCaixa(fraAbast, QStringLiteral("txtNumOleo"), 3);
    poeCampo(ga, 1, 2, QStringLiteral("Nº de Litros"), txtNumOleo);
    lblDifOleo = rotulo(fraAbast, QStringLiteral("lblDifOleo"));
    poeCampo(ga, 2, 0, QStringLiteral("Dif.Litros"), lblDifOleo);
    txtOS = novaCaixa(fraAbast, QStringLiteral("txtOS"));
    poeCampo(ga, 2, 2, QStringLiteral("Nº da O.S."), txtOS);
    txtHorimetro = novaCaixa(fraAbast, QStringLiteral("txtHorimetro"), 15);
    poeCampo(ga, 3, 0, QStringLiteral("Horimetro"), txtHorimetro);
    // These boxes refuse wrong keys while typing. The price box has no such filter, so its text is
    // judged only when grava reads it through numeroLido.
    for (QLineEdit* c : {txtOS, txtNumOleo, txtOleoSobra})
        filtroNumerico(c, kTituloPadrao);
    // The hour meter's own warning has no " !".
    filtroNumerico(txtHorimetro, kTituloPadrao, kSomenteNumeroHorimetro);

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdGravar = novoBotao(fraBotoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdExc = novoBotao(fraBotoes, QStringLiteral("cmdExc"), QStringLiteral("&Excluir"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdGravar, cmdExc, cmdSair})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraAbast);
    v->addWidget(fraBotoes);
    // Tab follows the order of filling in, with the leftover before the litres, so both numbers
    // are there when diferenca runs. From Gravar it goes to Sair, ahead of Excluir.
    setTabOrder(txtVlrDiesel, txtOleoSobra);
    setTabOrder(txtOleoSobra, rozDtAbast);
    setTabOrder(rozDtAbast, txtNumOleo);
    setTabOrder(txtNumOleo, txtOS);
    setTabOrder(txtOS, txtHorimetro);
    setTabOrder(txtHorimetro, cmdGravar);
    setTabOrder(cmdGravar, cmdSair);

    // The check gets the widget that takes the focus, because confereData has to let the user
    // reach Sair with a bad date in the box.
    aoPerderFoco(rozDtAbast, [this](QWidget* novo) { confereData(novo); });
    aoPerderFoco(txtNumOleo, [this](QWidget*) { diferenca(); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdExc, &QPushButton::clicked, this, [this] { exclui(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// Fills the screen once, in an order set by the data: the genset's row gives crunIdCntr, which the
// container's gate-out is looked up by. Each of the look-ups may find nothing, and its labels or
// boxes then stay as monta left them. An exception ends the loading at that point and keeps what
// is already shown.
void frmZIRRegOleo::carrega()
{
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        qint64 crunIdCntr = 0;
        if (const std::optional<dados::GensetDoAbastecimento> g = dados::gensetDoAbastecimento(c, crunId_)) {
            lblNumGenset->setText(g->numero);
            lblDtEntrada->setText(g->dataIn.toString(QStringLiteral("dd/MM/yyyy")));
            lblOleo->setText(g->oleo);
            lblHorimetro->setText(g->horimetro);
            lbltk01->setText(g->tk01);
            lbltk02->setText(g->tk02);
            lbltk03->setText(g->tk03);
            lbltk04->setText(g->tk04);
            // The save needs this id but no widget shows it, so it is kept apart. It stays 0 when
            // no genset row is found.
            armId_ = g->armId;
            crunIdCntr = g->crunIdCntr;
        }
        // The snapshot is taken before the fuelling is read. A change made between the two reads
        // then differs from the snapshot and the save is refused; in the opposite order the
        // snapshot would already hold that change while the boxes showed the older values.
        retrato_.tira(c, crunId_);
        const std::optional<dados::AbastecimentoGenset> a = dados::abastecimentoDoGenset(c, crunId_);
        using Modo = Preenchimento::Modo;
        if (a) {
            // The fuelling day as the box shows it; the save writes the day it shows.
            preenchimento_->preenche(rozDtAbast, a->data.isValid() ? QVariant(a->data) : QVariant(), Modo::Correcao,
                                     a->data.toString(QStringLiteral("dd/MM/yyyy")));
            // The box gets the shown text and preenchimento_ the full number. A null column gives
            // an empty box and a null value, which numeroLido then reads as 0.
            auto mostra = [this](QLineEdit* e, const std::optional<double>& v) {
                preenchimento_->preenche(e, comoValor(v), Modo::Correcao, v ? est::numeroDoBanco(*v) : QString());
            };
            mostra(txtOS, a->os);
            mostra(txtHorimetro, a->horimetro);
            mostra(txtNumOleo, a->oleo);
            mostra(txtOleoSobra, a->sobra);
            preenchimento_->preenche(lblDifOleo, comoValor(a->dif), Modo::Correcao, a->dif ? est::numeroDoBanco(*a->dif) : QString());
        }
        // A stored price shows all its decimals (the column keeps three); the configured price comes
        // rounded to two, as its box shows it.
        if (a && a->vlDiesel) {
            const double v = *a->vlDiesel;
            // Tests whether the price has anything beyond the cents. 5.129 gives 512.9 against
            // 513, so three decimals are shown; 5.12 gives 512 but for a tiny binary error, which
            // the 1e-6 margin absorbs, so two are shown.
            const bool tresCasas = std::abs(v * 100 - std::round(v * 100)) > 1e-6;
            preenchimento_->preenche(txtVlrDiesel, v, Modo::Correcao, est::brasil().toString(v, 'f', tresCasas ? 3 : 2));
        } else {
            // The configured price is a proposal and not a stored value, hence NovaLinha. Its
            // number is parsed back from the rounded text, so the value kept is the one the box
            // shows.
            const QString configurado = est::valor(dados::valorDiesel(c));
            preenchimento_->preenche(txtVlrDiesel, est::numero(configurado).value_or(0), Modo::NovaLinha, configurado);
        }
        if (const std::optional<dados::SaidaDoContainer> s = dados::saidaDoContainerAcoplado(c, crunIdCntr)) {
            lblCntr->setText(s->numero);
            lblTpCntr->setText(s->tipo);
            lblTara->setText(s->tara);
            lblPlaca->setText(s->placa);
            lblMotorista->setText(s->motorista);
            // Day and hour come from the same moment and are both empty when it is invalid. The
            // empty day also matters to confereData, which then applies no upper limit.
            lblData->setText(s->dataOut.isValid() ? s->dataOut.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            lblHora->setText(s->dataOut.isValid() ? s->dataOut.toString(QStringLiteral("HH:mm")) : QString());
            lblArmador->setText(s->armador);
            lblViagem->setText(s->viagem);
            lblIntercambio->setText(s->intercambio);
            lblProbe->setText(s->probe);
            lblPayLoad->setText(s->payload);
            lblTransp->setText(s->transp);
            lblBooking->setText(s->booking);
            lblNavio->setText(s->navio);
            lblPortoDesc->setText(s->portoDesc);
            lblPortoFinal->setText(s->portoFinal);
            lblCliente->setText(s->cliente);
            lblTipoCarga->setText(s->carga);
        }
    } catch (const std::exception& e) {
        // The cursor is restored before the message opens, or the hourglass would stay on while
        // the user has to answer it.
        ampulheta.restaura();
        falha(e);
    }
}

// Runs when the date box loses the focus. A refused date is emptied and the focus brought back, so
// the user stays on the box until the date is accepted or Sair is chosen.
void frmZIRRegOleo::confereData(QWidget* novoFoco)
{
    if (novoFoco == cmdSair)
        return;
    auto recusa = [this](const QString& m) {
        aviso(m);
        oficina::esvazia(rozDtAbast);
        rozDtAbast->setFocus(Qt::OtherFocusReason);
    };
    const QDate d = oficina::dataDe(rozDtAbast);
    if (!d.isValid())
        return recusa(QStringLiteral("Data Invalida !"));
    // The limits are read back from the labels and both are inclusive: for a genset in on the 10th
    // with a gate-out on the 12th, the 10th and the 12th pass, the 9th and the 13th are refused. A
    // label without a valid date sets no limit.
    const QDate entrada = est::data(lblDtEntrada->text());
    if (entrada.isValid() && d < entrada)
        return recusa(QStringLiteral("Data e menor qua a Data da Entrada !"));
    const QDate saida = est::data(lblData->text());
    if (saida.isValid() && d > saida)
        return recusa(QStringLiteral("Data e maior que a Data de Saida !"));
}

// The difference is the recorded level less the sum of leftover and litres, without its sign: a
// level of 200 with 50 left over and 120 litres gives |200 - 170| = 30, and with 180 litres also
// 30. Empty boxes count as 0.
void frmZIRRegOleo::diferenca()
{
    const std::optional<double> l = numeroLido(txtNumOleo, txtNumOleo->text()), s = numeroLido(txtOleoSobra, txtOleoSobra->text());
    // The level is a text and may be a dash, which is treated as empty. When it gives no number
    // the difference is cleared instead of being worked out from a guess.
    const std::optional<double> n = est::numero(lblOleo->text() == QLatin1String("-") ? QString() : lblOleo->text());
    if (!l || !s || !n) {
        lblDifOleo->clear();
        return;
    }
    lblDifOleo->setText(est::numeroDoBanco(std::abs(*n - (*s + *l))));
}

// The verifica step fills a and documento, which the write step then uses, so both live outside
// the lambdas. It goes from the required boxes to the date, then to the numbers, and stops at the
// first refusal with one message.
void frmZIRRegOleo::grava()
{
    dados::AbastecimentoGenset a;
    QString documento;
    Gravacao(this)
        .falhaSoDescricao()
        .verifica([&] {
            if (oficina::vazia(rozDtAbast)) {
                aviso(QStringLiteral("Favor digitar a Data do Abastecimento !"));
                rozDtAbast->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (txtNumOleo->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Favor digitar o Nº Litros !"));
                txtNumOleo->setFocus(Qt::OtherFocusReason);
                return false;
            }
            a.data = oficina::dataDe(rozDtAbast);
            if (!a.data.isValid()) {
                aviso(QStringLiteral("Data Invalida !"));
                rozDtAbast->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // A box that is no number is refused before anything is written.
            const std::pair<QWidget*, QString> caixas[] = {{txtOS, txtOS->text()}, {txtHorimetro, txtHorimetro->text()},
                                                           {txtNumOleo, txtNumOleo->text()}, {txtOleoSobra, txtOleoSobra->text()},
                                                           {txtVlrDiesel, txtVlrDiesel->text()}, {lblDifOleo, lblDifOleo->text()}};
            for (const auto& [caixa, texto] : caixas) {
                // The number is tested by the same function that reads it further down, so the
                // values taken after this loop are known to exist and a.os can be dereferenced.
                if (!numeroLido(caixa, texto)) {
                    aviso(caixa == txtHorimetro ? kSomenteNumeroHorimetro : kSomenteNumero);
                    // The difference is a label and cannot be typed in, so the focus stays where
                    // it is.
                    if (caixa != lblDifOleo)
                        caixa->setFocus(Qt::OtherFocusReason);
                    return false;
                }
            }
            // The work order is a whole number in its column: a decimal typed there ("2,5") has no
            // place to go, so it is refused rather than rounded by the database.
            a.os = numeroLido(txtOS, txtOS->text());
            // The bound is the largest 32-bit signed integer: 3000000000 is a whole number but is
            // refused here all the same.
            if (*a.os != std::trunc(*a.os) || std::abs(*a.os) > 2147483647.0) {
                aviso(kSomenteNumero);
                txtOS->setFocus(Qt::OtherFocusReason);
                return false;
            }
            a.crunId = crunId_;
            a.armId = armId_;
            a.horimetro = numeroLido(txtHorimetro, txtHorimetro->text());
            a.oleo = numeroLido(txtNumOleo, txtNumOleo->text());
            a.sobra = numeroLido(txtOleoSobra, txtOleoSobra->text());
            a.dif = numeroLido(lblDifOleo, lblDifOleo->text());
            a.vlDiesel = numeroLido(txtVlrDiesel, txtVlrDiesel->text());
            documento = lblNumGenset->text();
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaAbastecimento(c, a, documento, sessao().UsuarioLogin, sessao().UsuarioId); })
        .depois([&] {
            // The list is refreshed only if it is open: principal() may give null, and so does the
            // cast when no such form is found. Closing this screen comes last, after everything
            // that depends on the save.
            if (frmPrincipal* p = principal())
                if (auto* lista = qobject_cast<frmRegDieselGenSet*>(p->formularioAberto(QStringLiteral("frmRegDieselGenSet")))) {
                    lista->Mostra_Grid();
                    lista->Lista_Grid();
                }
            fechaFormulario(this);
        })
        .executa();
}

// It takes a QWidget because the difference label is read this way too. An untouched box gives the
// stored number, with decimals its text may not show; otherwise the text is parsed with a zero in
// front, "120" as "0120" and an empty one as "0".
std::optional<double> frmZIRRegOleo::numeroLido(const QWidget* caixa, const QString& texto) const
{
    // A stored null shows an empty box, which reads 0 as typed.
    if (preenchimento_->intocada(caixa)) {
        const QVariant guardado = preenchimento_->valor(caixa, {});
        if (!guardado.isNull())
            return guardado.toDouble();
    }
    return est::numero(QStringLiteral("0") + texto.trimmed());
}

void frmZIRRegOleo::exclui()
{
    // Answering no leaves both the database and the screen as they were.
    if (!pergunta(QStringLiteral(" Confirma exclusão do Abastecimento ( ") + aparaEspacos(lblNumGenset->text()) + QStringLiteral(" ) ? ")))
        return;
    Gravacao(this)
        .falhaSoDescricao()
        .grava([&](db::Connection& c) { dados::excluiAbastecimento(c, crunId_); })
        .depois([&] {
            // The deleted row's values are no longer shown; the price box keeps what it showed.
            for (QLineEdit* e : {txtOleoSobra, txtNumOleo, txtOS, txtHorimetro}) {
                // Clearing the text is not enough: esquece also drops the deleted row's number
                // from behind the box, so numeroLido goes by what is typed from now on.
                e->clear();
                preenchimento_->esquece(e);
            }
            lblDifOleo->clear();
            preenchimento_->esquece(lblDifOleo);
            oficina::esvazia(rozDtAbast);
            preenchimento_->esquece(rozDtAbast);
            // The screen stays on the visit: its next save adds a new row, and must not take this
            // deletion for another workstation's.
            retrato_.tira(banco(), crunId_);
        })
        .executa();
}

}  // namespace qv
