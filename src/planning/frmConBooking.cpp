/*
 * Looks up one booking by number and spreads it over header labels, three tabs, two notices and
 * two reports. The state hangs on dblBkg_Id: procura sets it and locks the number box once the
 * lists are read, and Limpa zeroes it and unlocks the box, so the next search goes through Limpar.
 * Mostra_Booking lays out the type grid and Lista_Booking appends to it, so the first has to run
 * before each filling. The form's own write comes at closing, when gravaNomeDoCliente uses the
 * client fields procura kept.
 */
#include "planning/frmConBooking.h"
#include "planning/GradesBooking.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "containers/regras/Instrucoes.h"
#include "planning/PainelBooking.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/InstrucoesBooking.h"
#include "planning/frmMostraInstruBooking.h"
#include "planning/frmZIRBooking.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qv::plan {

namespace {

// Gives an empty text for an invalid or null value and drops any time of day: 5 March 2024 14:30
// becomes "05/03/2024".
QString textoData(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Window title of both reports, not of this form.
const QString kTitulo = QStringLiteral("Relação do Containers no Booking");

}  // namespace

// Builds the widgets first, then connects them, and last puts the form in its empty state, with
// the type grid laid out and the cursor in the number box.
frmConBooking::frmConBooking(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmConBooking"));
    setWindowTitle(QStringLiteral("Booking Consulta"));
    setProperty("qvSemMaximizar", true);

    auto* fraBooking = new QGroupBox(QStringLiteral("Booking"), this);
    fraBooking->setObjectName(QStringLiteral("fraBooking"));
    auto* g = new QGridLayout(fraBooking);
    txtNBooking = novaCaixa(fraBooking, QStringLiteral("txtNBooking"), 20);
    poeCampo(g, 0, 0, QStringLiteral("Nº Booking"), txtNBooking);
    // A field with the default span takes two grid columns and one with span 3 takes four, so in
    // the next row lblCliente starts at column 0 and lblExport at column 4. A new field has to
    // keep to these steps or it overlaps its neighbour.
    lblSituacao = valor(g, 0, 2, QStringLiteral("Status"), QStringLiteral("lblSituacao"));
    lblId = valor(g, 0, 4, QStringLiteral("ID Booking"), QStringLiteral("lblId"));
    lblSit = valor(g, 0, 6, QStringLiteral("Situação"), QStringLiteral("lblSit"));
    lblDtInc = valor(g, 0, 8, QStringLiteral("Inclusão"), QStringLiteral("lblDtInc"));
    lblCliente = valor(g, 1, 0, QStringLiteral("Armador"), QStringLiteral("lblCliente"), 3);
    lblExport = valor(g, 1, 4, QStringLiteral("Export/Booking"), QStringLiteral("lblExport"), 3);
    lblDeadLine = valor(g, 1, 8, QStringLiteral("Dt. Dead Line"), QStringLiteral("lblDeadLine"));
    lblExp = valor(g, 2, 0, QStringLiteral("Exportador"), QStringLiteral("lblExp"), 3);
    lblDtPickup = valor(g, 2, 8, QStringLiteral("Pickup Date"), QStringLiteral("lblDtPickup"));
    lblNavio = valor(g, 3, 0, QStringLiteral("Navio"), QStringLiteral("lblNavio"), 3);
    lblViagem = valor(g, 3, 4, QStringLiteral("Viagem"), QStringLiteral("lblViagem"));
    lblPortDesc = valor(g, 3, 6, QStringLiteral("Porto Descarga"), QStringLiteral("lblPortDesc"));
    lblValidade = valor(g, 3, 8, QStringLiteral("Dt.Validação"), QStringLiteral("lblValidade"));
    lblPortFinal = valor(g, 4, 0, QStringLiteral("Porto Dest.Final"), QStringLiteral("lblPortFinal"), 3);
    lblCargaTexto = valor(g, 4, 4, QStringLiteral("Carga - Texto"), QStringLiteral("lblCargaTexto"), 3);
    lblCarga = valor(g, 5, 0, QStringLiteral("Carga"), QStringLiteral("lblCarga"), 3);
    lblTestado = valor(g, 5, 4, QStringLiteral("Testado"), QStringLiteral("lblTestado"));
    rtbObs = new QPlainTextEdit(fraBooking);
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setReadOnly(true);
    rtbObs->setTabChangesFocus(true);
    rtbObs->setMaximumHeight(60);
    poeCampo(g, 6, 0, QStringLiteral("Observação"), rtbObs, 9);
    lblTemp = valor(g, 7, 0, QStringLiteral("Temperatura"), QStringLiteral("lblTemp"));
    lblUmidade = valor(g, 7, 2, QStringLiteral("Umidade"), QStringLiteral("lblUmidade"));
    lblVent = valor(g, 7, 4, QStringLiteral("Ventilação"), QStringLiteral("lblVent"));
    lblGwt = valor(g, 7, 6, QStringLiteral("Capacidade"), QStringLiteral("lblGwt"));
    lblArquivo = valor(g, 8, 0, QStringLiteral("Arquivo Eletrônico"), QStringLiteral("lblArquivo"), 3);
    lblDataInspecao = valor(g, 8, 4, QStringLiteral("Dt.Inspeção"), QStringLiteral("lblDataInspecao"));
    lblHora = valor(g, 8, 6, QStringLiteral("Hora"), QStringLiteral("lblHora"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    msfStatus = new QTableWidget(SSTab1);
    msfStatus->setObjectName(QStringLiteral("msfStatus"));
    msfStatus->setAccessibleName(QStringLiteral("Tipo dos Containers"));
    msfStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfStatus->verticalHeader()->hide();
    SSTab1->addTab(msfStatus, QStringLiteral("Tipo dos Containers"));
    // Both models belong to the form and live as long as it does; a search or Limpa empties and
    // refills them, so the views never need a new model.
    liberados_ = new QStandardItemModel(this);
    auto* pagLiberados = new QWidget(SSTab1);
    auto* ll = new QVBoxLayout(pagLiberados);
    dtgBkgCntr = novaGrade(pagLiberados, QStringLiteral("dtgBkgCntr"), liberados_);
    ll->addWidget(dtgBkgCntr);
    auto* lb1 = new QHBoxLayout;
    cmdImprimir = novoBotao(pagLiberados, QStringLiteral("cmdImprimir"), QStringLiteral("&Visualizar"));
    lb1->addStretch();
    lb1->addWidget(cmdImprimir);
    ll->addLayout(lb1);
    SSTab1->addTab(pagLiberados, QStringLiteral("Containers Liberados"));
    reservados_ = new QStandardItemModel(this);
    dtgCntrRes = novaGrade(SSTab1, QStringLiteral("dtgCntrRes"), reservados_);
    SSTab1->addTab(dtgCntrRes, QStringLiteral("Containers Reservados"));

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    // Two buttons carry the caption Visualizar: this one prints the booking's data, cmdImprimir on
    // the second tab prints the released containers.
    cmdImp = novoBotao(botoes, QStringLiteral("cmdImp"), QStringLiteral("&Visualizar"));
    cmdLimpar = novoBotao(botoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(cmdImp);
    lb->addStretch();
    lb->addWidget(cmdLimpar);
    lb->addWidget(cmdSair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraBooking);
    l->addWidget(SSTab1, 1);
    l->addWidget(botoes);

    QWidget* ordem[] = {txtNBooking, rtbObs, SSTab1, msfStatus, dtgBkgCntr, cmdImprimir, dtgCntrRes, cmdImp, cmdLimpar, cmdSair};
    // setTabOrder takes pairs, so the ten widgets are chained by nine calls; a new widget only
    // needs its place in the array.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Losing the focus is the one trigger of the search; there is no search button.
    aoPerderFoco(txtNBooking, [this](QWidget*) { procura(); });
    connect(cmdImp, &QPushButton::clicked, this, &frmConBooking::imprimeDados);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConBooking::imprimeLiberados);
    // Both calls are needed: Limpa does not touch the type grid, and Mostra_Booking resets nothing
    // else.
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        Mostra_Booking();
        Limpa();
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    dblBkg_Id = 0;
    // Stays off until a booking is found. Limpa does not switch it off again, so imprimeDados
    // tests the id itself.
    cmdImp->setEnabled(false);
    Mostra_Booking();
    SSTab1->setCurrentIndex(0);
    txtNBooking->setFocus(Qt::OtherFocusReason);
}

frmConBooking::~frmConBooking() = default;

// Creates a read-only value label whose text can be selected with the mouse, and records it in
// valores_. Limpa clears the labels through that list, so one created elsewhere would keep the
// previous booking's text.
QLabel* frmConBooking::valor(QGridLayout* g, int linha, int coluna, const QString& rotulo, const QString& nome, int vao)
{
    auto* l = new QLabel(g->parentWidget());
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumWidth(90);
    poeCampo(g, linha, coluna, rotulo, l, vao);
    valores_.append(l);
    return l;
}

// Titles, widths and the cells built in Lista_Booking match by position, eight of each; a column
// added here needs its cell there. The first two columns, the type id and the line id, have no
// title and zero width.
void frmConBooking::Mostra_Booking()
{
    preparaGradeDeTipos(msfStatus,
                        {QString(), QString(), QStringLiteral("Depósito"), QStringLiteral("Código"), QStringLiteral("Nome"),
                         QStringLiteral("Qtd-Booking"), QStringLiteral("Qtd-Saido"), QStringLiteral("Qtd-Saldo")},
                        {0, 0, 1000, 1000, 3100, 1200, 1200, 1200});
}

// Adds the booking's lines without clearing earlier ones. It writes into the last row and then
// appends an empty one, so the grid must come in with a blank row at its end: from one row, two
// lines fill rows 0 and 1 and leave row 2 blank.
void frmConBooking::Lista_Booking()
{
    Ampulheta a;
    try {
        for (const dados::LinhaDoBooking& x : dados::linhasDoBooking(banco(), dblBkg_Id)) {
            const int linha = msfStatus->rowCount() - 1;
            const qint64 saidos = inteiro(x.saidos);
            // A line without a depot shows "S/D", the description is cut to 30 characters, a
            // negative quantity gone out shows as 0, and the balance loses its sign, so -3 appears
            // as 3.
            const QStringList cells{QString::number(x.tipoId),
                                    QString::number(x.id),
                                    x.depotCodigo.isEmpty() ? QStringLiteral("S/D") : x.depotCodigo,
                                    x.tipoCodigo,
                                    x.tipoDescricao.left(30),
                                    QString::number(inteiro(x.quantidade)),
                                    saidos > 0 ? QString::number(saidos) : QStringLiteral("0"),
                                    QString::number(std::llabs(inteiro(x.saldo)))};
            for (int c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(cells.at(c));
                item->setTextAlignment(Qt::AlignCenter);
                msfStatus->setItem(linha, c, item);
            }
            msfStatus->setRowCount(msfStatus->rowCount() + 1);
        }
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Reads the header first, then the two container lists, then the type grid, and shows the notices
// last. Each part needs the id taken from the header.
void frmConBooking::procura()
{
    // A disabled box means a booking is already on screen, so another loss of focus does not read
    // it again.
    if (txtNBooking->text().isEmpty() || !txtNBooking->isEnabled())
        return;
    // The cleaned text goes back into the box, so the user sees exactly what is searched for.
    txtNBooking->setText(semApostrofos(txtNBooking->text().toUpper().trimmed()));
    const QString numero = txtNBooking->text();
    Ampulheta a;
    try {
        db::Connection& c = banco();
        const std::optional<dados::CabecalhoBooking> b = dados::bookingPorNumero(c, numero);
        // Nothing has been filled at this point and the box is still enabled, so the user can
        // correct the number at once.
        if (!b) {
            a.restaura();
            aviso(QStringLiteral("Booking não Cadastrado !"));
            txtNBooking->setFocus(Qt::OtherFocusReason);
            return;
        }
        cmdImp->setEnabled(true);
        dblBkg_Id = b->id;
        lblId->setText(QString::number(b->id));
        strCliente_Cnpj = b->clienteCnpj;
        lblGwt->setText(numeroTexto(b->gwt));
        lblTestado->setText(PainelBooking::testado(b->testado));
        lblArquivo->setText(b->arquivo);
        lblValidade->setText(textoData(b->validade));
        // A validity already past is told, and the enquiry goes on.
        if (b->validade.isValid() && !b->validade.isNull() && b->validade.toDate() < c.hojeServidor()) {
            // The comparison is strict and uses the server's date, not the workstation's: a
            // validity of 10/05 passes on 10/05 and is reported from 11/05.
            a.restaura();
            aviso(QStringLiteral("Booking com Validade Vencida - ") + textoData(b->validade) + QStringLiteral(" !"));
        }
        lblSit->setText(PainelBooking::situacao(b->situacao));
        lblSituacao->setText(QStringLiteral("Consulta"));
        rtbObs->setPlainText(b->observacao.toUpper());
        lblExport->setText(b->exportadorTexto);
        lblCargaTexto->setText(b->cargaTexto);
        lblDtPickup->setText(textoData(b->pickup));
        lblCliente->setText(b->armador);
        // The "tag" property keeps the id behind the name shown; Limpa removes it together with
        // the text.
        lblCliente->setProperty("tag", b->armId);
        lblExp->setText(b->cliente);
        // Kept for gravaNomeDoCliente. For "OUT" the look-up is skipped and the flag becomes "F",
        // the same value as a client still lacking the name, which is why the code is tested again
        // at closing.
        codigoCliente_ = b->clienteCodigo;
        lblExp->setProperty("tag", codigoCliente_);
        // Whether the client already has the name bookings give it.
        strTemNomeBkg = codigoCliente_ != QLatin1String("OUT") && dados::clienteTemNomeBooking(c, codigoCliente_) ? QStringLiteral("T")
                                                                                                                : QStringLiteral("F");
        // One stored moment feeds two labels: 05/03/2024 08:30 gives the date in one and "08:30"
        // in the other. Without an inspection neither is written.
        if (b->inspecao.isValid() && !b->inspecao.isNull()) {
            lblDataInspecao->setText(b->inspecao.toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
            lblHora->setText(b->inspecao.toDateTime().toString(QStringLiteral("HH:mm")));
        }
        lblNavio->setText(b->navio);
        lblViagem->setText(b->viagem);
        lblDeadLine->setText(PainelBooking::deadline(b->deadlineData, b->deadlineAut));
        lblPortFinal->setText(b->portoFinal);
        lblPortDesc->setText(b->portoDescarga);
        // A port id of zero or less means no port and leaves the tag invalid; the restriction
        // notice at the end uses the same test.
        lblPortDesc->setProperty("tag", b->portoDescargaId > 0 ? QVariant(b->portoDescargaId) : QVariant());
        lblCarga->setText(b->carga);
        lblDtInc->setText(b->inclusao.isValid() ? b->inclusao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        lblTemp->setText(b->temperatura);
        lblUmidade->setText(b->umidade);
        lblVent->setText(b->ventilacao);

        // Every depot's units: by depot, then as the lists come (number, then gate-out).
        QList<dados::ContainerLiberado> liberados = dados::containersLiberados(c, dblBkg_Id, std::nullopt, true);
        // The sort has to be stable: a plain std::sort could mix up the order the query gave
        // within one depot.
        std::stable_sort(liberados.begin(), liberados.end(), [](const auto& x, const auto& y) { return x.deposito < y.deposito; });
        // Clearing a QStandardItemModel drops its header labels too, so they are set again on
        // every search.
        liberados_->clear();
        liberados_->setHorizontalHeaderLabels({QStringLiteral("Depósito"), QStringLiteral("Status"), QStringLiteral("Intercambio"),
                                               QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Tara"),
                                               QStringLiteral("Data Chegada"), QStringLiteral("Data Saida"), QStringLiteral("Placa"),
                                               QStringLiteral("Lacre Exportacao"), QStringLiteral("Transportadora")});
        // Cells meet their headers by position, twelve of each, so both lists must change
        // together.
        for (const dados::ContainerLiberado& x : std::as_const(liberados))
            liberados_->appendRow({celula(x.deposito), celula(x.status), celula(numeroTexto(x.eir)), celula(x.numero), celula(x.codigoTipo),
                                   celula(x.nomeTipo), celula(numeroTexto(x.tara)), celula(dataHora(x.chegada)), celula(dataHora(x.saida)),
                                   celula(x.placa), celula(x.lacreExportacao), celula(x.transportadora)});
        // Tells imprimeLiberados that the list was loaded, even when it has no rows.
        listaAberta_ = true;
        QList<dados::ContainerReservado> reservados = dados::containersReservados(c, dblBkg_Id, std::nullopt, true);
        std::stable_sort(reservados.begin(), reservados.end(), [](const auto& x, const auto& y) { return x.deposito < y.deposito; });
        reservados_->clear();
        reservados_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Depósito"), QStringLiteral("Container"), QStringLiteral("Tipo"),
                                                QStringLiteral("Nome"), QStringLiteral("Vistoriador"), QStringLiteral("Dt.Vistoria"),
                                                QStringLiteral("Dt.Saída")});
        // Eight cells for eight headers; a missing survey or gate-out date gives a blank cell.
        for (const dados::ContainerReservado& x : std::as_const(reservados))
            reservados_->appendRow({celula(QString::number(x.id)), celula(x.deposito), celula(x.numero), celula(x.codigoTipo), celula(x.nomeTipo),
                                    celula(x.vistoriador), celula(x.vistoria.isValid() ? x.vistoria.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
                                    celula(x.saida.isValid() ? x.saida.date().toString(QStringLiteral("dd/MM/yyyy")) : QString())});

        // Locked only after both lists were read, so a failure before this leaves the box open for
        // another try.
        txtNBooking->setEnabled(false);
        // Handles its own exceptions, so a failure in the type grid does not hold back the notices
        // below.
        Lista_Booking();
        a.restaura();
        // The notices wait until the booking is on screen, so the user reads them with its data in
        // view.
        if (const std::optional<qint64> inst = InstrucaoBooking(c, numero))
            MostraInstrucaoBooking(*inst);
        // The notice of the port shown under "Porto Descarga", for every kind and line.
        if (b->portoDescargaId > 0)
            frmZIRBooking::avisaRestricao(b->armId, b->portoDescargaId);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Returns the form to its state before a search, except for the type grid, which the Limpar button
// resets through Mostra_Booking.
void frmConBooking::Limpa()
{
    txtNBooking->clear();
    // Has to come before setFocus, because a disabled widget cannot take the focus.
    txtNBooking->setEnabled(true);
    txtNBooking->setFocus(Qt::OtherFocusReason);
    for (QLabel* l : std::as_const(valores_)) {
        l->clear();
        // Without this the previous booking's client, shipowner and port ids would stay behind
        // blank labels.
        l->setProperty("tag", QVariant());
    }
    rtbObs->clear();
    dblBkg_Id = 0;
    // Empty is neither "T" nor "F", so closing after Limpa writes nothing to the client's record.
    strTemNomeBkg.clear();
    strCliente_Cnpj.clear();
    codigoCliente_.clear();
    liberados_->clear();
    reservados_->clear();
    listaAberta_ = false;
}

void frmConBooking::imprimeDados()
{
    // The button can still be enabled after Limpa, when there is no booking to print.
    if (dblBkg_Id == 0)
        return;
    Ampulheta a;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The control is obtained by reference, not created here, so it is reset before this
        // report's settings go in.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("DadosBooking")));
        // The id travels as a parameter and not inside the formula text; the name in {?Booking}
        // has to match the one given to defineParametro.
        r.defineSelecao(QStringLiteral("{BOOKING.BKG_ID} = {?Booking}"));
        r.defineParametro(QStringLiteral("Booking"), dblBkg_Id);
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineTituloJanela(kTitulo);
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmConBooking::imprimeLiberados()
{
    // Needs the released list as well as the id: a search that failed between the two has set the
    // id but not the flag.
    if (dblBkg_Id == 0 || !listaAberta_)
        return;
    Ampulheta a;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Booking")));
        // Narrower than the booking alone: only runs with CRUN_COMPLETED at 'T' are printed.
        r.defineSelecao(QStringLiteral("{CNTR_RUN.BKG_ID} = {?Booking} AND {CNTR_RUN.CRUN_COMPLETED} = 'T'"));
        r.defineParametro(QStringLiteral("Booking"), dblBkg_Id);
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineTituloJanela(kTitulo);
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Writes only for a booking still on screen, a client other than "OUT" and a flag of "F". A
// booking cleared with Limpar before closing is therefore not considered.
void frmConBooking::gravaNomeDoCliente()
{
    if (dblBkg_Id == 0 || codigoCliente_ == QLatin1String("OUT") || strTemNomeBkg != QLatin1String("F"))
        return;
    // The name comes from the Export/Booking label, which holds the booking's own text, and not
    // from lblExp, which shows the registered client.
    const QString nome = lblExport->text();
    const QString cnpj = strCliente_Cnpj;
    const QString codigo = codigoCliente_;
    // Only what the client's record still lacks: a name or number written meanwhile stays.
    try {
        db::Connection& c = banco();
        c.transaction([&] { dados::gravaNomeBookingDoCliente(c, codigo, nome, cnpj); });
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // Cleared after a failure too, so a second close event neither tries again nor repeats the
    // message.
    strTemNomeBkg.clear();
}

// The write comes first, while the labels still hold the booking. Its standard exceptions are
// shown inside gravaNomeDoCliente, so a failed write does not keep the form open.
void frmConBooking::closeEvent(QCloseEvent* e)
{
    gravaNomeDoCliente();
    QWidget::closeEvent(e);
}

}  // namespace qv::plan
