/*
 * Lets a recorded gate-out be corrected on one form: the constructor builds the widgets, preenche
 * later loads the stored visit into them, and gravar validates the whole form, packs it into one
 * CorrecaoSaida and writes it after checking that the visit has not changed meanwhile. The exit
 * activity steers nearly everything: which rows the line and leasing pairs may name, which boxes
 * are open, and which references the save insists on. Ids without a widget of their own (booking,
 * contract, driver) travel in the "tag" property of their text box, so text and tag must change
 * together. Checks on leaving a box keep those tags and the seals in step while the clerk types,
 * and gravar looks the booking up again.
 */
#include "gate/manutencao/frmManutSaida.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Lacres.h"
#include "gate/BlocosLiberacao.h"
#include "gate/dados/Visitas.h"
#include "gate/manutencao/dados/Manutencao.h"
#include "planning/dados/Bookings.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <algorithm>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace qv::manutencao {

namespace {

// What a masked box reads as while no digit has been typed; vazia compares against these, so they
// must match the "##/##/####" and "##:##" masks given to the boxes.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kHoraVazia = QStringLiteral("__:__");

// Blank means no text at all or an untouched mask. A half-typed date such as "12/__/____" is not
// blank, so it goes on to the parsing and is refused there instead of being ignored.
bool vazia(const QLineEdit* c)
{
    const QString t = textoMascarado(c);
    return t.isEmpty() || t == kDataVazia || t == kHoraVazia;
}
// Gives an invalid QDate for a blank box, an unfinished mask or a day that does not exist, such as
// 31/02/2023; callers test isValid() instead of expecting an error.
QDate dataDe(const QLineEdit* c) { return QDate::fromString(textoMascarado(c), QStringLiteral("dd/MM/yyyy")); }
QTime horaDe(const QLineEdit* c) { return QTime::fromString(textoMascarado(c), QStringLiteral("HH:mm")); }
// Fixed to Brazil so that amounts read and print the same whatever the regional settings of the
// workstation.
QLocale brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }
// A number box as the clerk types it (decimal comma, grouped thousands); nullopt when blank or not a number.
std::optional<double> numeroDe(const QString& t)
{
    // Blank and unreadable text both come back as nullopt. A caller that must tell them apart
    // looks at the box's text too, as gravar does for the handling value, the oil level and the
    // hour meter.
    const QString s = t.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The Brazilian reading comes first, so "1.234,5" gives 1234.5 and "1.234" gives 1234: the
    // point is a thousands mark here. Swapping the two attempts would turn that second text into
    // 1.234.
    const double v = brasil().toDouble(s, &ok);
    if (ok)
        return v;
    // Reached when the Brazilian reading fails, as with "12.5", whose point does not stand before
    // a group of three digits; the C locale then reads it as 12.5.
    const double w = QLocale::c().toDouble(s, &ok);
    return ok ? std::optional<double>(w) : std::nullopt;
}
QString limpo(const QString& t) { return normaliza(t); }

}  // namespace

// The list covers the columns of all the activities together, because the clerk may change the
// activity before saving. A column added to the save belongs here as well, so that another
// workstation's change to it is noticed.
QStringList frmManutSaida::colunasCorrigidas()
{
    return {QStringLiteral("DATA_OUT"), QStringLiteral("OBS_OUT"), QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("CRUN_VL_OUT"),
            QStringLiteral("DEPOT_ID"), QStringLiteral("PRECAD_ID_OUT"), QStringLiteral("CRUN_HANDLING_OUT"), QStringLiteral("SOLIC_SERV_OUT"),
            QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("PLACA_OUT"), QStringLiteral("MOTOR_OUT"), QStringLiteral("MOTO_ID_OUT"),
            QStringLiteral("ARM_ID_OUT"), QStringLiteral("ARM_ID"), QStringLiteral("CARG_ID"), QStringLiteral("PORT_ID_DESC_OUT"),
            QStringLiteral("PORT_ID_DEST_OUT"), QStringLiteral("NAV_ID_OUT"), QStringLiteral("VIAGEM_OUT"), QStringLiteral("CLIENTE_ID_OUT"),
            QStringLiteral("BKG_ID"), QStringLiteral("TERM_ID_OUT"), QStringLiteral("LEAS_ID_OUT"), QStringLiteral("ONHIRE_ID"),
            QStringLiteral("ONHIRE_BOOKING"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_EXPORT"), QStringLiteral("LACRE_MAQUINA"),
            QStringLiteral("LACRE_VENT"), QStringLiteral("LACRE_LONA"), QStringLiteral("UMIDIDADE"), QStringLiteral("VENTILACAO"),
            QStringLiteral("TEMPERATURA"), QStringLiteral("CRUN_OLEO"), QStringLiteral("CRUN_HORIMETRO"), QStringLiteral("CRUN_TQ01LAC01"),
            QStringLiteral("CRUN_TQ01LAC02"), QStringLiteral("CRUN_TQ02LAC01"), QStringLiteral("CRUN_TQ02LAC02")};
}

// The shared factory is given the form type and the reader of its visit; the last argument chooses
// how a failure during the filling is handled.
QWidget* frmManutSaida::cria()
{
    return criaDaVisitaEscolhida<frmManutSaida>(dados::leSaidaParaCorrecao, FalhaAoPreencher::FicaAberta);
}

// Leaves the form built but empty. preenche must run before a save makes sense, since the type,
// the seal flags, the stored exit moment and the pre-registration id are set there.
frmManutSaida::frmManutSaida(const dados::SaidaParaCorrecao& s, QWidget* pai)
    : FormCorrecao(s.crunId, s.numero, QStringLiteral("frmManutSaida"), QStringLiteral("Manutenção (Saida)"), pai)
{
    // A second fill object, apart from preenchimento_: this one records what a booking look-up put
    // in the boxes, so a new look-up can take that back without touching what was loaded from the
    // visit. It is created before monta, whose handlers use it, and as a child of the form it is
    // destroyed with it.
    bookingDaConsulta_ = new Preenchimento(this);
    monta();
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Lays the form on one grid: captions in columns 0 and 2, fields in columns 1 and 3. Grid rows
// count from 0 while the row comments count from 1, so "Row 4" is grid row 3. Handlers are
// connected at the end, once the widgets they name exist.
void frmManutSaida::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(this);
    quadro->setObjectName(QStringLiteral("frmZIRRecCntrVz"));
    raiz->addWidget(quadro);
    auto* g = new QGridLayout(quadro);

    // Creates a code box and its name combo, hands both back through the reference parameters and
    // returns the object that ties them together. The definition is taken by value, so one
    // definition can serve several pairs.
    auto par = [&](const QString& caixa, const QString& combo, QLineEdit*& t, ComboNome*& c, DefinicaoPar d, int maximo = 0) {
        t = novaCaixa(quadro, caixa, maximo);
        c = new ComboNome(quadro);
        c->setObjectName(combo);
        return new ParCodigoNome(t, c, std::move(d));
    };
    // Puts a pair in the left half of a row, the combo three times as wide as the code box. The
    // caption's buddy is the code box.
    auto linhaPar = [&](int l, QLabel* rot, QLineEdit* t, QComboBox* c) {
        g->addWidget(rot, l, 0);
        rot->setBuddy(t);
        auto* h = new QHBoxLayout;
        h->addWidget(t, 1);
        h->addWidget(c, 3);
        g->addLayout(h, l, 1);
    };
    auto rotulo = [&](const QString& texto, const QString& nome = {}) {
        auto* r = new QLabel(texto, quadro);
        if (!nome.isEmpty())
            r->setObjectName(nome);
        return r;
    };
    auto direita = [&](int l, QLabel* rot, QWidget* w) {
        g->addWidget(rot, l, 2);
        rot->setBuddy(w);
        g->addWidget(w, l, 3);
    };
    auto caixa = [&](const QString& nome, int maximo = 0) { return novaCaixa(quadro, nome, maximo); };
    // The conditions for a shipping line, in force until defineCondicoes replaces them once the
    // activity is known. The leasing pair reads the same ARMADOR table under a condition of its
    // own.
    DefinicaoPar armador{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                         QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T'")};
    armador.condicaoDoCodigo = QStringLiteral("ARM_TYPE='A'");

    // Row 1: the unit.
    lblNumero = rotulo(QString(), QStringLiteral("lblNumero"));
    lblTpCntr = rotulo(QString(), QStringLiteral("lblTpCntr"));
    for (QLabel* l : {lblNumero, lblTpCntr}) {
        l->setFrameShape(QFrame::Box);
        l->setStyleSheet(QStringLiteral("background-color: #e0e0e0; color: blue;"));
    }
    lblNumero->setAlignment(Qt::AlignCenter);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(lblNumero, 1);
        h->addWidget(new QLabel(QStringLiteral("Tipo "), quadro));
        h->addWidget(lblTpCntr, 2);
        g->addWidget(rotulo(QStringLiteral("Container Nº")), 0, 0);
        g->addLayout(h, 0, 1);
    }
    // Row 2: the activity.
    txtAtiv = caixa(QStringLiteral("txtAtiv"));
    txtAtiv->setAlignment(Qt::AlignCenter);
    cboAtividade = new ComboNome(quadro);
    cboAtividade->setObjectName(QStringLiteral("cboAtividade"));
    linhaPar(1, rotulo(QStringLiteral("Movimentação")), txtAtiv, cboAtividade);
    cmdReprocEDI = novoBotao(quadro, QStringLiteral("cmdReprocEDI"), QStringLiteral("Reprocessar EDI (Gate Out)"));
    g->addWidget(cmdReprocEDI, 1, 3);
    // Row 3: the line; the hidden handling value.
    parArm = par(QStringLiteral("txtCodArm"), QStringLiteral("cboArm"), txtCodArm, cboArm, armador, 10);
    // Kept as a member, like Label10, because preenche changes its caption: on an on-hire the line
    // pair holds the lessor.
    Label23 = rotulo(QStringLiteral("Armador"), QStringLiteral("Label23"));
    linhaPar(2, Label23, txtCodArm, cboArm);
    txtVlrHandling = caixa(QStringLiteral("txtVlrHandling"), 10);
    txtVlrHandling->setAlignment(Qt::AlignCenter);
    auto* rotHandling = rotulo(QStringLiteral("Vlr.Handling"));
    direita(2, rotHandling, txtVlrHandling);
    // Hidden, but still in use: preenche loads the stored handling value into the box and gravar
    // reads it back, so removing the box as unused would lose the value on saving.
    rotHandling->hide();
    txtVlrHandling->hide();
    // Row 4: the exit moment.
    DTPSaida = new QDateEdit(quadro);
    DTPSaida->setObjectName(QStringLiteral("DTPSaida"));
    DTPSaida->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPSaida->setCalendarPopup(true);
    rozHora = caixa(QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    chkHandling = new QCheckBox(QStringLiteral("Handling Free"), quadro);
    chkHandling->setObjectName(QStringLiteral("chkHandling"));
    {
        auto* h = new QHBoxLayout;
        h->addWidget(DTPSaida);
        auto* rh = rotulo(QStringLiteral("Hora"));
        rh->setBuddy(rozHora);
        h->addWidget(rh);
        h->addWidget(rozHora);
        h->addWidget(chkHandling);
        auto* r = rotulo(QStringLiteral("Data Saida"));
        r->setBuddy(DTPSaida);
        g->addWidget(r, 3, 0);
        g->addLayout(h, 3, 1);
    }
    txtDoc = caixa(QStringLiteral("txtDoc"), 10);
    direita(3, rotulo(QStringLiteral("Solicit.Serviço")), txtDoc);
    // Row 5: truck and driver.
    txtPlaca = caixa(QStringLiteral("txtPlaca"), 10);
    txtRg = caixa(QStringLiteral("txtRg"), 15);
    txtMotorista = caixa(QStringLiteral("txtMotorista"), 40);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(txtPlaca);
        for (auto [texto, w] : {std::pair{"Nº CPF", txtRg}, std::pair{"Motorista", txtMotorista}}) {
            // The captions in this list are plain char literals and "Nº CPF" is not pure ASCII, so
            // they are decoded as UTF-8 explicitly.
            auto* r = rotulo(QString::fromUtf8(texto));
            r->setBuddy(w);
            h->addWidget(r);
            h->addWidget(w, w == txtMotorista ? 3 : 1);
        }
        auto* r = rotulo(QStringLiteral("Placa Veiculo"));
        r->setBuddy(txtPlaca);
        g->addWidget(r, 4, 0);
        g->addLayout(h, 4, 1, 1, 3);
    }
    // Rows 6 to 14: the pairs on the left, the boxes on the right.
    parDepot = par(QStringLiteral("txtDepot"), QStringLiteral("cboDepot"), txtDepot, cboDepot,
                   {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID")});
    linhaPar(5, rotulo(QStringLiteral("Depósito")), txtDepot, cboDepot);
    txtNumOleo = caixa(QStringLiteral("txtNumOleo"), 15);
    direita(5, rotulo(QStringLiteral("Nivel do Oleo")), txtNumOleo);
    // TRANSPORT and CLIENTES offer the rows whose flag is null, whereas ARMADOR offers those whose
    // flag is 'T'. The two conventions must not be mixed when a condition is copied from one pair
    // to another.
    parTransp = par(QStringLiteral("txtCodTransp"), QStringLiteral("cboTransp"), txtCodTransp, cboTransp,
                    {QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"), QStringLiteral("TRANSP_ID"),
                     QStringLiteral("TRANSP_ATIVO is null")},
                    15);
    linhaPar(6, rotulo(QStringLiteral("Transportadora")), txtCodTransp, cboTransp);
    txtHorimetro = caixa(QStringLiteral("txtHorimetro"), 15);
    direita(6, rotulo(QStringLiteral("Horimetro")), txtHorimetro);
    parTerminal = par(QStringLiteral("txtTerminal"), QStringLiteral("cboTerminal"), txtTerminal, cboTerminal,
                      {QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_ID")});
    linhaPar(7, rotulo(QStringLiteral("Terminal")), txtTerminal, cboTerminal);
    txtNBooking = caixa(QStringLiteral("txtNBooking"), 20);
    direita(7, rotulo(QStringLiteral("Nº Booking"), QStringLiteral("lblFieldLabel_0")), txtNBooking);
    parLeasing = par(QStringLiteral("txtLeasing"), QStringLiteral("cboLeasing"), txtLeasing, cboLeasing,
                     {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                      QStringLiteral("ARM_TYPE='A'")},
                     10);
    Label10 = rotulo(QStringLiteral("Leasing"), QStringLiteral("Label10"));
    linhaPar(8, Label10, txtLeasing, cboLeasing);
    txtViagem = caixa(QStringLiteral("txtViagem"), 10);
    direita(8, rotulo(QStringLiteral("Viagem")), txtViagem);
    parNavio = par(QStringLiteral("txtCodNav"), QStringLiteral("cboNavio"), txtCodNav, cboNavio,
                   {QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID")}, 40);
    linhaPar(9, rotulo(QStringLiteral("Navio"), QStringLiteral("lblFieldLabel_2")), txtCodNav, cboNavio);
    txtNContrato = caixa(QStringLiteral("txtNContrato"), 15);
    direita(9, rotulo(QStringLiteral("No.Res/OnHire"), QStringLiteral("lblFieldLabel_1")), txtNContrato);
    // One definition serves both port pairs; what tells discharge from final destination is only
    // which pair a code is put in.
    const DefinicaoPar porto{QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID")};
    parPortoDesc = par(QStringLiteral("txtPortoDesc"), QStringLiteral("cboPortoDesc"), txtPortoDesc, cboPortoDesc, porto);
    linhaPar(10, rotulo(QStringLiteral("Porto Descarga")), txtPortoDesc, cboPortoDesc);
    txtLacreVent = caixa(QStringLiteral("txtLacreVent"), 20);
    direita(10, rotulo(QStringLiteral("Lacre Ventilação")), txtLacreVent);
    parPortoFinal = par(QStringLiteral("txtPortoFinal"), QStringLiteral("cboPortoFinal"), txtPortoFinal, cboPortoFinal, porto);
    linhaPar(11, rotulo(QStringLiteral("Porto Dest.Final")), txtPortoFinal, cboPortoFinal);
    txtLacreInterpLona = caixa(QStringLiteral("txtLacreInterpLona"), 20);
    direita(11, rotulo(QStringLiteral("Lacre Lona Term")), txtLacreInterpLona);
    parCliente = par(QStringLiteral("txtCodCliente"), QStringLiteral("cboCliente"), txtCodCliente, cboCliente,
                     {QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                      QStringLiteral("CLIENTE_ATIVO is null")},
                     37);
    linhaPar(12, rotulo(QStringLiteral("Exportador")), txtCodCliente, cboCliente);
    txtLacreLona = caixa(QStringLiteral("txtLacreLona"), 20);
    direita(12, rotulo(QStringLiteral("Lacre Lona")), txtLacreLona);
    parCarga = par(QStringLiteral("txtCarga"), QStringLiteral("cboCarga"), txtCarga, cboCarga,
                   {QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID")});
    linhaPar(13, rotulo(QStringLiteral("Carga")), txtCarga, cboCarga);
    txtLacreMaqui = caixa(QStringLiteral("txtLacreMaqui"), 20);
    direita(13, rotulo(QStringLiteral("Lacre Maquinário")), txtLacreMaqui);
    // Rows 15 to 18: pairs of boxes on the left.
    auto dupla = [&](int l, const QString& r1, QLineEdit* a, const QString& r2, QLineEdit* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        auto* rb = rotulo(r2);
        rb->setBuddy(b);
        h->addWidget(rb);
        h->addWidget(b);
        auto* ra = rotulo(r1);
        ra->setBuddy(a);
        g->addWidget(ra, l, 0);
        g->addLayout(h, l, 1);
    };
    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20);
    txtLacreExp = caixa(QStringLiteral("txtLacreExp"), 20);
    dupla(14, QStringLiteral("Lacre Terminal"), txtLacreTerm, QStringLiteral("Lacre Exportação"), txtLacreExp);
    txtVentilacao = caixa(QStringLiteral("txtVentilacao"), 10);
    direita(14, rotulo(QStringLiteral("Ventilação")), txtVentilacao);
    txtTemp = caixa(QStringLiteral("txtTemp"), 10);
    txtUmidade = caixa(QStringLiteral("txtUmidade"), 10);
    dupla(15, QStringLiteral("Temperatura"), txtTemp, QStringLiteral("Umidade"), txtUmidade);
    // The date box has no mask yet: preenche gives it one when the pre-registration's row exists.
    // The hour box has its mask from the start.
    rozDTPEntrada = caixa(QStringLiteral("rozDTPEntrada"));
    rozHoraPre = caixa(QStringLiteral("rozHoraPre"));
    defineMascara(rozHoraPre, QStringLiteral("##:##"));
    {
        auto* h = new QHBoxLayout;
        h->addWidget(rozDTPEntrada);
        h->addWidget(rozHoraPre);
        auto* r = rotulo(QStringLiteral("Dt.Precadastro"));
        r->setBuddy(rozDTPEntrada);
        g->addWidget(r, 15, 2);
        g->addLayout(h, 15, 3);
    }
    txtTq01Lac01 = caixa(QStringLiteral("txtTq01Lac01"), 15);
    txtTq01Lac02 = caixa(QStringLiteral("txtTq01Lac02"), 15);
    dupla(16, QStringLiteral("Tanq 01 Lacre 01"), txtTq01Lac01, QStringLiteral("Lacre 02"), txtTq01Lac02);
    txtTq02Lac01 = caixa(QStringLiteral("txtTq02Lac01"), 15);
    txtTq02Lac02 = caixa(QStringLiteral("txtTq02Lac02"), 15);
    dupla(17, QStringLiteral("Tanq 02 Lacre 01"), txtTq02Lac01, QStringLiteral("Lacre 02"), txtTq02Lac02);
    cmdCalculoHandling = novoBotao(quadro, QStringLiteral("cmdCalculoHandling"), QStringLiteral("Recalcular o Handling"));
    g->addWidget(cmdCalculoHandling, 17, 3);
    cmdCalculoHandling->hide();
    txtObs = new QPlainTextEdit(quadro);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    // Tab and Enter walk on to Gravar as from any field; Enter still puts its line break in.
    txtObs->setTabChangesFocus(true);
    enterQuebraEAvanca(txtObs);
    limitaTexto(txtObs, 200);
    poeCampo(g, 18, 0, QStringLiteral("Observação .:"), txtObs, 3);
    txtEdiProcessado = caixa(QStringLiteral("txtEdiProcessado"));
    txtEdiProcessado->setStyleSheet(QStringLiteral("background-color: #e0e0e0; color: red; font-weight: bold;"));
    lblSt = poeCampo(g, 19, 0, QStringLiteral("EDI Processado"), txtEdiProcessado, 3);
    lblSt->setObjectName(QStringLiteral("lblSt"));

    std::tie(cmdGravar, cmdSair) = barraGravarSair(raiz);
    // The box is hidden, yet gravar still parses its text and refuses anything that is not a
    // number.
    filtroNumerico(txtVlrHandling, kTituloPadrao);

    // The order in which Tab walks the form, set by hand because the widgets are created in
    // another order. A new field has to be added here too, or it keeps the place its creation gave
    // it.
    const QList<QWidget*> ordem{txtAtiv, cboAtividade, txtCodArm, txtHorimetro, cboArm, DTPSaida, rozHora, chkHandling, txtDoc,
                                txtPlaca, txtRg, txtMotorista, txtDepot, cboDepot, txtNumOleo, txtCodTransp, cboTransp, txtTerminal,
                                cboTerminal, txtLeasing, cboLeasing, txtNBooking, txtCodNav, cboNavio, txtViagem, txtPortoDesc,
                                cboPortoDesc, txtPortoFinal, cboPortoFinal, txtLacreVent, txtCodCliente, cboCliente,
                                txtLacreInterpLona, txtCarga, cboCarga, txtLacreLona, txtLacreTerm, txtLacreExp, txtLacreMaqui,
                                txtTemp, txtUmidade, rozDTPEntrada, rozHoraPre, txtVentilacao, txtTq01Lac01, txtTq01Lac02,
                                txtTq02Lac01, txtTq02Lac02, txtObs, cmdGravar, cmdSair, txtNContrato, cmdReprocEDI, txtEdiProcessado};
    // Starts at 1 because each step links a widget to the one before it; the list must therefore
    // hold widgets that already exist.
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Wires the fields this form shares with other corrections: the activity pair with the exit's
    // own list of activities and mudaAtividade as the reaction, the plate, and the driver's CPF
    // with the name.
    ligaCamposComuns(cboAtividade, dados::atividadesDaCorrecaoSaida, [this] { mudaAtividade(); }, txtPlaca, true, txtRg,
                     txtMotorista);
    // These checks run when the focus leaves a box, and confereBooking skips some activities, so
    // what they leave in the tags is not final: gravar looks the typed booking number up once
    // more.
    aoPerderFoco(txtNBooking, [this](QWidget*) { confereBooking(); });
    aoPerderFoco(txtNContrato, [this](QWidget*) { confereContrato(); });
    aoPerderFoco(txtLacreVent, [this](QWidget*) { confereLacre(txtLacreVent, QStringLiteral("VENTILACAO")); });
    aoPerderFoco(txtLacreMaqui, [this](QWidget*) { confereLacre(txtLacreMaqui, QStringLiteral("MAQUINARIO")); });
    aoPerderFoco(rozDTPEntrada, [this](QWidget*) { confereDataPre(rozDTPEntrada); });
    aoPerderFoco(rozHoraPre, [this](QWidget*) { confereDataPre(rozHoraPre); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmManutSaida::gravar);
    connect(cmdReprocEDI, &QPushButton::clicked, this, &frmManutSaida::reprocessa);
}

// Must run before the line and leasing pairs are filled, because a code is searched under the
// condition in force at that moment. preenche calls it right after the activity is known, and
// mudaAtividade calls it again for a new one.
void frmManutSaida::defineCondicoes(int atividade)
{
    // On an on-hire the line pair holds the lessor; an off-hire's leasing pair holds the leasing
    // company the release stored (type 'L'), a sub-leasing's the lessee its release took from lines and
    // leasing companies alike, every other activity's a shipping line: a stored row must be found again.
    // A typed code names a deactivated line too; only the list offers the active ones alone.
    const bool onHire = atividade == dados::kSaidaOnHire;
    parArm->defineCondicao(onHire ? QStringLiteral("ARM_TYPE='L' and ARM_ATIVO='T'") : QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T'"));
    parArm->defineCondicaoDoCodigo(onHire ? QStringLiteral("ARM_TYPE='L'") : QStringLiteral("ARM_TYPE='A'"));
    // An empty condition lets a sub-leasing's pair name rows of both types. On an on-hire the two
    // pairs trade places: the line pair takes type 'L' and this one falls to the last branch, type
    // 'A', matching the captions preenche swaps.
    parLeasing->defineCondicao(atividade == dados::kSaidaOffHire       ? QStringLiteral("ARM_TYPE='L'")
                               : atividade == dados::kSaidaSubLeasing ? QString()
                                                                      : QStringLiteral("ARM_TYPE='A'"));
}

// Order matters here: first the state the checks need, then the activity, then the conditions that
// depend on it, then the pairs searched under those conditions, and last the boxes that belong to
// the activity alone.
void frmManutSaida::preenche(const dados::SaidaParaCorrecao& s)
{
    using namespace dados;
    // An empty record leaves the form as the constructor made it, with no id or seal flag taken
    // over.
    if (s.vazia)
        return;
    // Every box of the stored gate-out through the fill place: whole, and a null or blank empties it.
    Preenchimento& f = *preenchimento_;
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    const int a = s.atividade;
    // The exit moment as it was read, kept apart from the boxes because the clerk may edit those;
    // gravar passes it on as carimboCarregado next to the new moment.
    carimbo_ = s.dataSaida;
    PreCadastroId_ = s.precadIdOut;
    // The container type is what confereBooking compares with the booking; the seal flag beside it
    // decides whether an export asks for an export seal.
    tipoId_ = s.tipoId;
    TipoLacre_ = s.tipoLacre;
    ArmadorId_ = s.armId;
    f.preenche(lblNumero, s.numero, correcao);
    lblTpCntr->setText(s.tipoId ? s.tipoCodigo + QStringLiteral(" - ") + s.tipoNome : QString());
    lblTpCntr->setProperty("tag", QString::number(s.tipoId));
    // Three cases. With no pre-registration id the boxes stay visible and empty; with an id whose
    // row exists they show its moment; with an id whose row is gone they are hidden, and gravar
    // reads that hidden state to leave the date alone.
    if (s.precadIdOut > 0) {
        rozDTPEntrada->setVisible(s.precadExiste);
        rozHoraPre->setVisible(s.precadExiste);
        if (s.precadExiste) {
            defineMascara(rozDTPEntrada, QStringLiteral("##/##/####"));
            f.preenche(rozDTPEntrada, s.precadData, correcao, s.precadData.toString(QStringLiteral("dd/MM/yyyy")));
            f.preenche(rozHoraPre, s.precadData, correcao, s.precadData.toString(QStringLiteral("HH:mm")));
        }
    }
    f.preenche(DTPSaida, s.dataSaida, correcao);
    // The full moment goes in beside the text shown, since the text loses the seconds: 14:37:25
    // appears as 14:37.
    f.preenche(rozHora, s.dataSaida, correcao, s.dataSaida.toString(QStringLiteral("HH:mm")));
    f.preenche(txtObs, s.obs, correcao);
    // A null value shows 0,00; untouched, the save writes the stored null back.
    valorGuardado_ = s.valorHandling;
    // Shown in Brazilian form, which numeroDe reads back: 1234.5 appears as "1.234,50" and parses
    // to 1234.5 again.
    f.preenche(txtVlrHandling, s.valorHandling.isNull() ? QVariant(0.0) : s.valorHandling, correcao,
               brasil().toString(s.valorHandling.toDouble(), 'f', 2));
    f.preenche(txtDoc, s.doc, correcao);
    f.preenche(chkHandling, s.handlingFree, correcao);

    txtAtiv->setText(QString::number(a));
    // Sets the combo from the code just written, accepting only activities above 5. It needs the
    // code in the box first.
    confereAtividade(txtAtiv, cboAtividade, [](int a) { return a > 5; });
    // The code box is locked once loaded; the combo stays open, and a change made there is what
    // mudaAtividade reacts to.
    txtAtiv->setEnabled(false);
    defineCondicoes(a);

    f.preenche(txtMotorista, s.motorista, correcao);
    // The driver's id lives in this tag and gravar reads it as motoId. It is emptied before the
    // CPF is checked, so a visit without a stored CPF is saved with 0 rather than with an id left
    // by someone else.
    txtMotorista->setProperty("tag", QVariant());
    if (!s.motoCpf.isEmpty()) {
        f.preenche(txtRg, s.motoCpf, correcao);
        // Runs after the CPF and the name are both in their boxes, since it is given the two of
        // them to work with.
        confereCpf(txtRg, txtMotorista);
    }
    f.preenche(txtTq01Lac01, s.tq01Lac01, correcao);
    f.preenche(txtTq01Lac02, s.tq01Lac02, correcao);
    f.preenche(txtTq02Lac01, s.tq02Lac01, correcao);
    f.preenche(txtTq02Lac02, s.tq02Lac02, correcao);
    f.preenche(parArm, s.armCode, correcao);
    // An internal export has no truck or haulier to correct, so those fields are neither loaded
    // nor open. gravar waives the haulier for the same activity; changing one side without the
    // other would demand a field that is locked.
    if (a != kSaidaExportacaoInterna) {
        f.preenche(txtPlaca, s.placa, correcao);
        f.preenche(parTransp, s.transpCode, correcao);
    } else {
        for (QWidget* w : QList<QWidget*>{txtPlaca, txtMotorista, txtCodTransp, cboTransp})
            w->setEnabled(false);
    }
    f.preenche(parDepot, s.depotCode, correcao);

    // For pairs to be left alone when nothing is stored, unlike a plain fill, which empties the
    // pair on a blank code. Only the transfer uses it.
    auto seTem = [&](ParCodigoNome* p, const QString& codigo) {
        if (!codigo.isEmpty())
            f.preenche(p, codigo, correcao);
    };
    auto desabilita = [](const QList<QWidget*>& ws) {
        for (QWidget* w : ws)
            w->setEnabled(false);
    };
    // "0" stands for no booking. The tag carries the booking's id while the box shows its number,
    // and the tag is what gravar saves as bkgId.
    txtNBooking->setProperty("tag", QStringLiteral("0"));
    auto booking = [&] {
        // Both the id and the number are needed: an id without a number would leave an id behind
        // an empty box, which the clerk could not see.
        if (s.bkgId > 0 && !s.bkgNumero.isEmpty()) {
            f.preenche(txtNBooking, s.bkgNumero, correcao);
            txtNBooking->setProperty("tag", QString::number(s.bkgId));
        }
    };
    // The client brings its seal rule along: "F" marks a client that needs no export seal, and an
    // empty text means the type's own rule applies.
    auto cliente = [&] {
        f.preenche(parCliente, s.clienteCode, correcao);
        ClienteLacre_ = s.clienteSemLacre ? QStringLiteral("F") : QString();
    };
    const QList<QWidget*> oleo{txtNumOleo, txtHorimetro};
    // Each case loads the boxes its activity uses and, for most, locks those it does not. An
    // activity without a case keeps only the common fields loaded above.
    switch (a) {
    case kSaidaExportacao:
    case kSaidaExportacaoInterna:
        // For exports the codes go in crosswise: the discharge pair takes portDestCode and the
        // final pair portDescCode. confereBooking fills them the same way, so both places must
        // change together. The shipment of empties below puts portDescCode in the discharge pair
        // instead.
        f.preenche(parPortoDesc, s.portDestCode, correcao);
        f.preenche(parPortoFinal, s.portDescCode, correcao);
        f.preenche(parNavio, s.navCode, correcao);
        f.preenche(txtViagem, s.viagem, correcao);
        cliente();
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreExp, s.lacreExport, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        f.preenche(txtTemp, s.temperatura, correcao);
        f.preenche(txtUmidade, s.umidade, correcao);
        f.preenche(txtVentilacao, s.ventilacao, correcao);
        f.preenche(txtLacreVent, s.lacreVent, correcao);
        f.preenche(txtNumOleo, s.oleo, correcao);
        f.preenche(txtHorimetro, s.horimetro, correcao);
        f.preenche(txtLacreInterpLona, s.lacreLonaTerm, correcao);
        f.preenche(txtLacreLona, s.lacreLona, correcao);
        f.preenche(parCarga, s.cargCode, correcao);
        // A stored export seal cannot be retyped as long as the activity stays the same; the box
        // is open only when none was recorded.
        txtLacreExp->setEnabled(s.lacreExport.isEmpty());
        booking();
        // An export without a pre-registration of its own takes precadDaPlaca instead. From then
        // on the exit moment is checked against that one, and its id goes into the save.
        if (PreCadastroId_ == 0)
            PreCadastroId_ = s.precadDaPlaca;
        if (s.temBooking)
            desabilita({txtTerminal, cboTerminal, txtLeasing, cboLeasing});
        break;
    case kSaidaEmbarqueVazios:
        f.preenche(parNavio, s.navCode, correcao);
        f.preenche(txtViagem, s.viagem, correcao);
        f.preenche(parPortoDesc, s.portDescCode, correcao);
        f.preenche(parTerminal, s.termCode, correcao);
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        booking();
        desabilita(QList<QWidget*>{txtLeasing, cboLeasing, txtCodCliente, cboCliente, txtPortoFinal, cboPortoFinal} + oleo);
        break;
    case kSaidaOffHire:
        f.preenche(parTerminal, s.termCode, correcao);
        f.preenche(parLeasing, s.leasCode, correcao);
        booking();
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        desabilita(QList<QWidget*>{txtCodCliente, cboCliente, txtCodNav, cboNavio, txtViagem, txtPortoDesc, cboPortoDesc, txtPortoFinal,
                                   cboPortoFinal} + oleo);
        break;
    case kSaidaTransferencia:
        seTem(parTerminal, s.termCode);
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        f.preenche(txtTemp, s.temperatura, correcao);
        f.preenche(txtUmidade, s.umidade, correcao);
        f.preenche(txtVentilacao, s.ventilacao, correcao);
        f.preenche(txtLacreVent, s.lacreVent, correcao);
        seTem(parPortoFinal, s.portDescCode);
        booking();
        desabilita(QList<QWidget*>{txtCodCliente, cboCliente, txtCodNav, cboNavio, txtViagem, txtPortoDesc, cboPortoDesc, txtLeasing,
                                   cboLeasing} + oleo);
        break;
    case kSaidaOnHire:
        f.preenche(parLeasing, s.leasCode, correcao);
        f.preenche(parTerminal, s.termCode, correcao);
        // The tag gets the stored id only when the contract's document is there too; otherwise it
        // is "0". confereContrato acts on a positive tag alone.
        if (!s.onhireId.isNull()) {
            f.preenche(txtNContrato, s.onhireDoc, correcao);
            txtNContrato->setProperty("tag", s.onhireDoc.isEmpty() ? QStringLiteral("0") : s.onhireId.toString());
        }
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        // On an on-hire the booking is plain text, not a row: it bypasses booking(), the tag stays
        // "0", and gravar sends the text as onhireBooking without looking it up.
        f.preenche(txtNBooking, s.onhireBooking, correcao);
        Label23->setText(QStringLiteral("Leasing"));
        Label10->setText(QStringLiteral("Armador "));
        desabilita(oleo);
        break;
    case kSaidaVenda:
        cliente();
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        desabilita(oleo);
        break;
    case kSaidaSubLeasing:
        f.preenche(parLeasing, s.leasCode, correcao);
        f.preenche(txtLacreTerm, s.lacrePorta, correcao);
        f.preenche(txtLacreMaqui, s.lacreMaquina, correcao);
        Label10->setText(QStringLiteral("Locatário"));
        break;
    default: break;
    }
    // Taken after the switch, because the cases are what set the flag. confereBooking returns to
    // this value before each look-up, so the flag of one booking's client does not carry over to
    // the next.
    clienteLacreCarregado_ = ClienteLacre_;
}

// Reacts to a new activity in two steps: the search conditions change for any activity, while
// opening, locking and emptying boxes follows the table, which covers only four of them.
void frmManutSaida::mudaAtividade()
{
    // Zero means there is no new activity to apply, and the boxes keep what they hold.
    const int nova = novaAtividade(txtAtiv, cboAtividade);
    if (nova == 0)
        return;
    defineCondicoes(nova);
    if (nova < dados::kSaidaExportacao || nova > dados::kSaidaTransferencia)
        return;
    // What each of the four movements asks for: enabled or not, emptied or kept.
    enum Efeito { Habilita, Desabilita, HabilitaMantem, Intocado };
    struct Campo {
        // The first control must be the text box: when par is null it is the one that gets
        // emptied.
        QList<QWidget*> controles;
        ParCodigoNome* par;
        Efeito efeito[4];   // 11, 12, 13, 14
    };
    const Efeito H = Habilita, D = Desabilita, M = HabilitaMantem, I = Intocado;
    const QList<Campo> campos{
        {{txtCodNav, cboNavio}, parNavio, {H, H, D, D}},
        {{txtViagem}, nullptr, {H, H, D, D}},
        {{txtPortoDesc, cboPortoDesc}, parPortoDesc, {H, H, D, D}},
        {{txtNBooking}, nullptr, {H, D, D, M}},
        {{txtPortoFinal, cboPortoFinal}, parPortoFinal, {H, D, D, H}},
        {{txtCodCliente, cboCliente}, parCliente, {H, D, D, D}},
        {{txtLacreExp}, nullptr, {H, D, D, I}},
        {{txtTemp}, nullptr, {H, D, D, D}},
        {{txtUmidade}, nullptr, {H, D, D, D}},
        {{txtVentilacao}, nullptr, {H, D, D, D}},
        {{txtLacreTerm}, nullptr, {H, H, H, M}},
        {{txtLacreMaqui}, nullptr, {H, H, H, M}},
        {{txtObs}, nullptr, {H, H, H, H}},
        {{txtTerminal, cboTerminal}, parTerminal, {D, H, H, H}},
        {{txtLeasing, cboLeasing}, parLeasing, {D, D, H, D}},
        {{txtLacreVent}, nullptr, {I, I, I, M}},
    };
    // Activity 11 gives column 0 and 14 gives column 3. The range test above keeps the index
    // inside the four columns, so a fifth activity needs both a new column and a wider test.
    const int col = nova - dados::kSaidaExportacao;
    for (const Campo& c : campos) {
        // Intocado has to be tested before anything else, since the loop below would otherwise
        // open the box.
        const Efeito e = c.efeito[col];
        if (e == Intocado)
            continue;
        for (QWidget* w : c.controles)
            w->setEnabled(e != Desabilita);
        // Keeping comes after enabling: the box opens but its text survives, as with both terminal
        // and machinery seals on the way to a transfer.
        if (e == HabilitaMantem)
            continue;
        if (c.par)
            c.par->limpa();
        else if (auto* t = qobject_cast<QLineEdit*>(c.controles.first()))
            t->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c.controles.first()))
            p->clear();
    }
    // Only column 3 keeps the booking number, so elsewhere the id must go with the text. Left
    // behind, the old id would be saved when the clerk then typed a number no booking has, because
    // gravar falls back on the tag.
    if (col != 3)
        txtNBooking->setProperty("tag", QStringLiteral("0"));
}

// Turns the typed number into a booking id in the tag and, except for an off-hire, copies the
// booking's voyage data into the form. The other activities are left out here and rely on the
// look-up in gravar.
void frmManutSaida::confereBooking()
{
    const int a = atividadeEscolhida(cboAtividade);
    if (a != dados::kSaidaExportacao && a != dados::kSaidaEmbarqueVazios && a != dados::kSaidaOffHire && a != dados::kSaidaExportacaoInterna)
        return;
    // Each look-up starts from nothing: what an earlier booking put into ship, ports, client and
    // voyage goes (but for what the clerk typed since), and so does its client's seal flag.
    bookingDaConsulta_->novaConsulta();
    // Back to the flag of the stored client, which holds again until the look-up below finds a
    // booking with a client of its own.
    ClienteLacre_ = clienteLacreCarregado_;
    const QString t = limpo(txtNBooking->text());
    if (t.isEmpty()) {
        txtNBooking->setProperty("tag", QStringLiteral("0"));
        return;
    }
    // Called while Qt is delivering a focus event, where an exception must not escape, so a failed
    // look-up ends in a message.
    try {
        const auto b = dados::bookingDaCorrecaoSaida(banco(), t);
        if (!b) {
            // The typed number stays in the box for the clerk to mend, but the tag is zeroed so
            // that the id found for an earlier number is not saved with this one.
            txtNBooking->setProperty("tag", QStringLiteral("0"));
            aviso(QStringLiteral("Booking não Localizado !"));
            txtNBooking->setFocus();
            return;
        }
        // The booking must include the type of this container. tipoId_ comes from the visit and
        // does not change while the form is open.
        if (!dados::bookingTemTipo(banco(), b->bkgId, tipoId_)) {
            // A refused booking is forgotten: the save never writes it.
            txtNBooking->setProperty("tag", QStringLiteral("0"));
            aviso(QStringLiteral("Tipo do container não cadastrado no booking !"));
            // Raises the form's failure mark; a later number that passes both checks lowers it
            // again.
            marcaFalha(true);
            txtNBooking->clear();
            return;
        }
        txtNBooking->setProperty("tag", QString::number(b->bkgId));
        marcaFalha(false);
        // An off-hire needs only the booking's id: its ship, voyage, ports and client are locked,
        // so copying them would fill boxes the clerk cannot correct.
        if (a == dados::kSaidaOffHire)
            return;
        Preenchimento& f = *bookingDaConsulta_;
        constexpr auto modo = Preenchimento::Modo::NovaLinha;
        f.preenche(parPortoDesc, b->portDestCode, modo);
        f.preenche(parPortoFinal, b->portDescCode, modo);
        f.preenche(parNavio, b->navCode, modo);
        // Overrides the flag restored above. A client without the exemption gives an empty text,
        // so a type marked "S" then asks for an export seal.
        ClienteLacre_ = b->clienteSemLacre ? QStringLiteral("F") : QString();
        f.preenche(parCliente, b->clienteCode, modo);
        f.preenche(txtViagem, b->viagem, modo);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmManutSaida::confereContrato()
{
    // Only a box whose tag already names a reservation is looked up again; an unset tag and "0"
    // both read as 0 and end here.
    if (txtNContrato->property("tag").toLongLong() <= 0)
        return;
    try {
        // Replaces the id with that of the document now in the box, so that gravar does not save
        // the former contract under a new document number.
        txtNContrato->setProperty("tag", QString::number(dados::reservaDaCorrecaoPorDocumento(banco(), limpo(txtNContrato->text()))));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmManutSaida::confereLacre(QLineEdit* caixa, const QString& tipo)
{
    // Only the ventilation seal is normalised and written back to its box before the check; the
    // machinery seal is just trimmed for the comparison.
    if (caixa == txtLacreVent)
        caixa->setText(limpo(caixa->text()));
    const QString numero = lblNumero->text().trimmed();
    const QString lacre = caixa->text().trimmed();
    if (numero.isEmpty() || lacre.isEmpty())
        return;
    try {
        // Read the result against the name of the function: true is taken as the seal being free
        // for this container, and false empties the box.
        const bool livre = LacreEmUso(banco(), tipo, numero, lacre);
        marcaFalha(!livre);
        if (!livre) {
            // The refused seal is removed and the focus brought back, so the save cannot pick up a
            // number that failed here.
            caixa->clear();
            caixa->setFocus();
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Looks only at whether the box parses as a date or an hour. Combining the two into the moment
// that is saved is left to gravar.
void frmManutSaida::confereDataPre(QLineEdit* caixa)
{
    if (caixa == rozDTPEntrada) {
        if (!dataDe(rozDTPEntrada).isValid()) {
            aviso(QStringLiteral("Data Invalida !"));
            rozDTPEntrada->setFocus();
        }
    } else if (!horaDe(rozHoraPre).isValid()) {
        aviso(QStringLiteral("Hora invalida !"));
    }
}

// Three stages share one record: verifica reads and checks the form, grava repeats the checks
// against the database and writes, and depois closes the form. A false from verifica goes with a
// message shown to the clerk and leaves the form open.
void frmManutSaida::gravar()
{
    using namespace dados;
    // Filled by verifica and read by grava, both holding it by reference, so the whole chain has
    // to finish before this method returns.
    CorrecaoSaida k;
    // An empty pair becomes nullopt rather than 0, which keeps "no row chosen" apart from a real
    // id.
    auto id = [](ParCodigoNome* p) { return p->temEscolha() ? std::optional<qint64>(p->id().toLongLong()) : std::nullopt; };
    Gravacao(this)
        .verifica([&] {
            // Asked before the boxes are examined: there is no point in having the clerk mend
            // fields of a visit that is gone.
            if (!visitaAindaExiste(banco(), crunId(), numeroCarregado())) {
                aviso(kVisitaCorrigidaNaoExiste);
                return false;
            }
            const int a = atividadeEscolhida(cboAtividade);
            if (a == 0) {
                aviso(QStringLiteral("Fvr escolher a Movimentação !"));
                return false;
            }
            const bool exp = a == kSaidaExportacao || a == kSaidaExportacaoInterna;
            // The export seal is demanded when the type is marked "S", the client has no exemption
            // and the box is blank. With ClienteLacre_ at "F" the same blank box passes.
            if (exp && TipoLacre_ == QLatin1String("S") && ClienteLacre_.isEmpty() && txtLacreExp->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor digite o Lacre de Exportação !"));
                txtLacreExp->setFocus();
                return false;
            }
            // The && chains stop at the first missing field, so the clerk gets one message at a
            // time. The voyage is a plain text box, hence the comma expression: it shows its
            // message and then yields false.
            bool ok = true;
            if (a == kSaidaExportacao)
                ok = exigido(parPortoFinal, QStringLiteral("Fvr digitar o Porto de Destino Final !"))
                     && exigido(parPortoDesc, QStringLiteral("Fvr digitar o Porto de Descarga !"))
                     && exigido(parNavio, QStringLiteral("Fvr digitar o Navio !"))
                     && (!txtViagem->text().trimmed().isEmpty() || (aviso(QStringLiteral("Fvr digitar a Viagem !")), false))
                     && exigido(parCliente, QStringLiteral("Fvr digitar o Cliente !"))
                     && exigido(parCarga, QStringLiteral("Fvr digitar o Classificação da Carga !"));
            else if (a == kSaidaTransferencia)
                ok = exigido(parTerminal, QStringLiteral("Fvr digitar o Terminal !"))
                     && exigido(parPortoFinal, QStringLiteral("Fvr digitar o Porto de Destino Final !"));
            if (!ok)
                return false;
            // The ids the visit must keep naming (a pair can be emptied by an unknown code). The line pair
            // is written by 11 to 17 only: a sub-leasing writes its lessee, 19 and 20 no line at all.
            const bool escreveLinha = a >= kSaidaExportacao && a <= kSaidaExportacaoInterna;
            if (!exigido(parDepot, QStringLiteral("Fvr digitar o Depósito !"))
                || (a != kSaidaExportacaoInterna && !exigido(parTransp, QStringLiteral("Fvr digitar a Transportadora !")))
                || (escreveLinha && !exigido(parArm, QStringLiteral("Fvr digitar o Armador !"))))
                return false;
            // Every other pair whose id the activity writes must name a row: an empty one (an unknown
            // code typed, a row removed since) would write a null over the visit's reference.
            const struct {
                ParCodigoNome* par;
                const char* mensagem;
                // The activities that write this pair's id. The plain export is missing from the
                // port, ship, client and cargo rows, and the transfer from the terminal and final
                // port rows, because the checks above already covered them.
                std::initializer_list<int> atividades;
            } escritos[] = {
                {parPortoFinal, "Fvr digitar o Porto de Destino Final !", {kSaidaExportacaoInterna}},
                {parPortoDesc, "Fvr digitar o Porto de Descarga !", {kSaidaEmbarqueVazios, kSaidaExportacaoInterna}},
                {parNavio, "Fvr digitar o Navio !", {kSaidaEmbarqueVazios, kSaidaExportacaoInterna}},
                {parCliente, "Fvr digitar o Cliente !", {kSaidaVenda, kSaidaExportacaoInterna}},
                {parCarga, "Fvr digitar o Classificação da Carga !", {kSaidaExportacaoInterna}},
                {parTerminal, "Fvr digitar o Terminal !", {kSaidaEmbarqueVazios, kSaidaOffHire, kSaidaOnHire}},
                {parLeasing, "Fvr digitar o Leasing !", {kSaidaOffHire, kSaidaOnHire, kSaidaSubLeasing}},
            };
            for (const auto& e : escritos) {
                // Passes over a pair that the chosen activity does not write or that already names
                // a row. With a sale, for example, only the client row can stop the save.
                if (std::find(e.atividades.begin(), e.atividades.end(), a) == e.atividades.end() || e.par->temEscolha())
                    continue;
                aviso(QString::fromUtf8(e.mensagem));
                // A locked box cannot take the focus, so the combo is tried in its place.
                QWidget* foco = e.par->caixa()->isEnabled() ? static_cast<QWidget*>(e.par->caixa()) : e.par->combo();
                foco->setFocus();
                return false;
            }
            // Checks the exit against the current time and against the pre-registration, and
            // delivers the moment in k.dataSaida. The members are named in the order the struct
            // declares them, which the language requires.
            if (!confereMomento({.data = DTPSaida,
                                 .hora = rozHora,
                                 .horaInvalida = QStringLiteral("Hora invalida !"),
                                 .futuro = QStringLiteral("Data/Hora da Saida e maior que a Data/Hora corrente !"),
                                 .antesDoPreCadastro = QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !"),
                                 .precadId = PreCadastroId_,
                                 .depoisDoPreCadastro = ValidaDataPreCadastro},
                                k.dataSaida))
                return false;
            // The pre-registration's corrected moment is checked before anything is written.
            if (PreCadastroId_ > 0 && !rozDTPEntrada->isHidden() && !vazia(rozDTPEntrada) && !vazia(rozHoraPre)) {
                const QTime horaPre = horaDe(rozHoraPre);
                k.precadData = momentoMostrado(rozDTPEntrada, rozHoraPre, QDateTime(dataDe(rozDTPEntrada), horaPre));
                // The hour is tested on its own because QDateTime replaces an invalid time with
                // midnight: "25:10" beside a good date would otherwise pass as 00:00.
                if (!horaPre.isValid() || !k.precadData.isValid()) {
                    aviso(QStringLiteral("Data Invalida !"));
                    rozDTPEntrada->setFocus();
                    return false;
                }
            }
            const QString numeroBooking = limpo(txtNBooking->text());
            k.bkgNumero = numeroBooking;
            // The typed number decides the booking, whatever the box's check left (it runs for some
            // activities only); a number no booking has keeps what the box held.
            if (!numeroBooking.isEmpty() && a != kSaidaOnHire) {
                // Only a hit replaces the tag. The number is looked up for all activities but the
                // on-hire, including the transfer, which confereBooking skips.
                if (const qint64 achado = idDoBooking(banco(), txtNBooking->text().trimmed()); achado > 0)
                    txtNBooking->setProperty("tag", QString::number(achado));
            }
            // A blank box means no booking, even if the tag still holds an id from before the text
            // was erased.
            k.bkgId = numeroBooking.isEmpty() ? 0 : txtNBooking->property("tag").toLongLong();
            const std::optional<double> valor = numeroDe(txtVlrHandling->text());
            // Tells the two meanings of nullopt apart: "abc" stops the save, while a blank box
            // goes on and counts as 0 further down.
            if (!txtVlrHandling->text().trimmed().isEmpty() && !valor) {
                aviso(QStringLiteral("Somente numero !"));
                return false;
            }
            k.atividade = a;
            k.crunId = crunId();
            k.numero = numeroCarregado();
            k.carimboCarregado = carimbo_;
            k.obs = limpo(guardadoOuLido(txtObs, txtObs->toPlainText()));
            // An untouched box returns the value as it was read, so a stored null shown as "0,00"
            // stays null. Once edited, "1.234,50" is saved as 1234.5 and a blank as 0.
            k.valorHandling = preenchimento_->intocada(txtVlrHandling) ? valorGuardado_ : QVariant(valor.value_or(0));
            // Read without the nullopt guard because the depot was demanded above for all
            // activities.
            k.depotId = parDepot->id().toLongLong();
            k.precadId = PreCadastroId_;
            k.handlingFree = chkHandling->isChecked();
            // An empty box is sent as a null string, not as an empty text.
            k.doc = txtDoc->text().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(limpo(txtDoc->text()));
            k.transpId = id(parTransp);
            k.placa = limpo(guardadoOuLido(txtPlaca, txtPlaca->text()));
            k.motorista = limpo(guardadoOuLido(txtMotorista, txtMotorista->text()));
            // A tag that was not set reads as 0, meaning no driver id.
            k.motoId = txtMotorista->property("tag").toLongLong();
            k.armId = id(parArm);
            k.leasId = id(parLeasing);
            k.cargId = id(parCarga);
            k.portFinalId = id(parPortoFinal);
            k.portDescId = id(parPortoDesc);
            k.navId = id(parNavio);
            k.clienteId = id(parCliente);
            k.termId = id(parTerminal);
            k.viagem = limpo(guardadoOuLido(txtViagem, txtViagem->text()));
            k.onhireId = txtNContrato->property("tag").toLongLong();
            // The same text as bkgNumero, sent in a second field: on an on-hire it is this free
            // text, not a booking id, that was loaded into the box.
            k.onhireBooking = numeroBooking;
            k.lacrePorta = limpo(guardadoOuLido(txtLacreTerm, txtLacreTerm->text()));
            k.lacreExport = limpo(guardadoOuLido(txtLacreExp, txtLacreExp->text()));
            txtLacreExp->setText(txtLacreExp->text().trimmed());
            k.lacreMaquina = limpo(guardadoOuLido(txtLacreMaqui, txtLacreMaqui->text()));
            k.lacreVent = limpo(guardadoOuLido(txtLacreVent, txtLacreVent->text()));
            k.lacreLona = limpo(guardadoOuLido(txtLacreLona, txtLacreLona->text()));
            k.temperatura = limpo(guardadoOuLido(txtTemp, txtTemp->text()));
            k.umidade = limpo(guardadoOuLido(txtUmidade, txtUmidade->text()));
            k.ventilacao = limpo(guardadoOuLido(txtVentilacao, txtVentilacao->text()));
            // Blank gives nullopt, and so does text that is not a number; the loop below separates
            // the two for the activities that write these readings.
            k.oleo = numeroDe(txtNumOleo->text());
            k.horimetro = numeroDe(txtHorimetro->text());
            // Readings the export writes must be numbers: one that is not stops the save.
            if (a == kSaidaExportacao || a == kSaidaExportacaoInterna) {
                // "7,5" passes as 7.5 and a blank passes as no reading, but "7,5x" stops the save
                // with the focus on the box. Other activities skip this test, so leftover text in
                // a locked box does not block them.
                for (const auto& [caixa, valor, rotulo] : {std::tuple{txtNumOleo, k.oleo, "Nivel do Oleo"},
                                                           std::tuple{txtHorimetro, k.horimetro, "Horimetro"}}) {
                    if (!caixa->text().trimmed().isEmpty() && !valor) {
                        aviso(QStringLiteral("Por favor informe um número válido em ") + QString::fromUtf8(rotulo) + QStringLiteral(" !"));
                        caixa->setFocus();
                        return false;
                    }
                }
            }
            // Tank seals have their own clean-up: the ends are trimmed and all apostrophes
            // dropped, so " A'12 " becomes "A12".
            auto tanque = [](const QLineEdit* t) { return t->text().trimmed().remove(QLatin1Char('\'')); };
            k.tq01Lac01 = tanque(txtTq01Lac01);
            k.tq01Lac02 = tanque(txtTq01Lac02);
            k.tq02Lac01 = tanque(txtTq02Lac01);
            k.tq02Lac02 = tanque(txtTq02Lac02);
            // The line as it was loaded, sent beside armId, which is the line chosen now; the two
            // differ when the clerk changed the pair.
            k.armadorId = ArmadorId_;
            k.tipoLacre = TipoLacre_;
            k.codigoLinha = txtCodArm->text().trimmed();
            k.usuario = sessao().UsuarioLogin;
            return true;
        })
        .grava([&](db::Connection& c) {
            // A release undone elsewhere keeps its own words; any other change another workstation made
            // to the visit since the form read it refuses the save, nothing written.
            const VisitaEmCorrecao v = tomaVisitaEmCorrecao(c, k.crunId, k.numero);
            // Refuses a visit that has lost its exit activity or is open again, since there is no
            // longer a gate-out to correct. This comes before the comparison of columns so that
            // the clerk reads this reason and not the general one.
            if (!v.atividadeSaida || v.aberta)
                throw Recusa(kSaidaCorrigidaDesfeita);
            // Must precede the write and use the same connection: compared afterwards, the columns
            // would already hold this form's own values.
            retrato_.confere(c);
            gravaCorrecaoSaida(c, k);
        })
        .depois([this] {
            // Refreshes the list of visits before the form closes, so the corrected row is what
            // the clerk returns to.
            atualizaListaDeVisitas();
            fechaFormulario(this);
        })
        .executa();
}

void frmManutSaida::reprocessa()
{
    // Names DATA_OUT_ATUA as the one stamp to re-queue. The box showing the processed EDI is
    // emptied only when the call reports success; if it returns false, the text shown stays.
    if (reprocessaEdi(QStringLiteral(" Deseja reprocessar o EDI de Gate Out ? "), {dados::CarimboEdi{QStringLiteral("DATA_OUT_ATUA")}}))
        txtEdiProcessado->clear();
}

}  // namespace qv::manutencao
