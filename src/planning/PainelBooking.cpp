/*
 * Builds the booking panel and turns booking records into the text it shows. The constructor lays
 * out the header, the instruction box and the three tabs, then empties the two model grids and
 * heads the type grid, so the panel is usable before a booking is loaded. Header labels register
 * themselves in valores_ as they are made, which lets the header be cleared in one loop. The
 * header and the two model grids are replaced on every fill, while Lista_Booking appends, so
 * Mostra_Booking has to run before each new list of types.
 */
#include "planning/PainelBooking.h"
#include "planning/GradesBooking.h"

#include "common/Campos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qv::plan {

namespace {

// A count as the type grid shows it: a whole number, 0 for none.
QString quantidade(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QStringLiteral("0");
    // Halves round away from zero, so 2.5 shows as "3"; text that is no number converts to 0.
    return QString::number(qint64(std::llround(v.toDouble())));
}

// A missing value stays blank here, unlike in quantidade, so an unknown weight is not read as
// zero.
QString textoNumero(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Fifteen significant digits keep large values out of exponent form: 1234567 stays "1234567",
    // where the default six digits would give "1.23457e+06". Trailing zeros go, so 2200.50 shows
    // as "2200.5".
    return QString::number(v.toDouble(), 'g', 15);
}

}  // namespace

PainelBooking::PainelBooking(QWidget* numero, bool comVisualizar, QWidget* pai) : QWidget(pai)
{
    auto* booking = new QGroupBox(QStringLiteral("Booking"), this);
    booking->setObjectName(QStringLiteral("fraBooking"));
    auto* g = new QGridLayout(booking);
    // The caller's control becomes a child of the frame, so it is deleted with the panel. It must
    // not be null.
    numero->setParent(booking);
    poeCampo(g, 0, 0, QStringLiteral("Nº Booking"), numero);
    lblSituacao = valor(g, 0, 2, QStringLiteral("Status"), QStringLiteral("lblSituacao"));
    lblId = valor(g, 0, 4, QStringLiteral("ID Booking"), QStringLiteral("lblId"));
    lblDtInc = valor(g, 0, 6, QStringLiteral("Inclusão"), QStringLiteral("lblDtInc"));
    // Fields start on even columns, and a span of 3 takes the room of two fields: this one starts
    // at 0, so the next in its row starts at 4.
    lblCliente = valor(g, 1, 0, QStringLiteral("Cliente"), QStringLiteral("lblCliente"), 3);
    lblExport = valor(g, 1, 4, QStringLiteral("Export/Booking"), QStringLiteral("lblExport"));
    lblSit = valor(g, 1, 6, QStringLiteral("Situação"), QStringLiteral("lblSit"));
    lblExp = valor(g, 2, 0, QStringLiteral("Exportador"), QStringLiteral("lblExp"), 3);
    lblDeadLine = valor(g, 2, 4, QStringLiteral("Data Dead Line"), QStringLiteral("lblDeadLine"));
    lblNavio = valor(g, 3, 0, QStringLiteral("Navio"), QStringLiteral("lblNavio"), 3);
    lblViagem = valor(g, 3, 4, QStringLiteral("Viagem"), QStringLiteral("lblViagem"));
    lblPortDesc = valor(g, 3, 6, QStringLiteral("Porto Descarga"), QStringLiteral("lblPortDesc"));
    rtbObs = new QPlainTextEdit(booking);
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setReadOnly(true);
    rtbObs->setMaximumHeight(60);
    poeCampo(g, 4, 0, QStringLiteral("Observação"), rtbObs, 3);
    lblPortFinal = valor(g, 4, 4, QStringLiteral("Porto Dest.Final"), QStringLiteral("lblPortFinal"), 3);
    lblCargaTexto = valor(g, 5, 0, QStringLiteral("Carga - Texto"), QStringLiteral("lblCargaTexto"), 3);
    lblCarga = valor(g, 5, 4, QStringLiteral("Carga"), QStringLiteral("lblCarga"));
    lblTestado = valor(g, 5, 6, QStringLiteral("Testado"), QStringLiteral("lblTestado"));
    lblTemp = valor(g, 6, 0, QStringLiteral("Temperatura"), QStringLiteral("lblTemp"));
    lblUmidade = valor(g, 6, 2, QStringLiteral("Umidade"), QStringLiteral("lblUmidade"));
    lblVent = valor(g, 6, 4, QStringLiteral("Ventilação"), QStringLiteral("lblVent"));
    lblGwt = valor(g, 6, 6, QStringLiteral("G.Gwt"), QStringLiteral("lblGwt"));
    lblArquivo = valor(g, 7, 0, QStringLiteral("Arquivo Eletrônico"), QStringLiteral("lblArquivo"), 7);

    auto* fraTexto = new QGroupBox(QStringLiteral("Instrução (Texto)"), this);
    fraTexto->setObjectName(QStringLiteral("fraTexto"));
    auto* lt = new QVBoxLayout(fraTexto);
    rtbTexto = new QPlainTextEdit(fraTexto);
    rtbTexto->setObjectName(QStringLiteral("rtbTexto"));
    rtbTexto->setAccessibleName(QStringLiteral("Instrução (Texto)"));
    // Tab moves on to the next control instead of typing a tab character into the instruction.
    rtbTexto->setTabChangesFocus(true);
    rtbTexto->setMinimumHeight(80);
    lt->addWidget(rtbTexto);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    msfStatus = new QTableWidget(tabs);
    msfStatus->setObjectName(QStringLiteral("msfStatus"));
    msfStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfStatus->verticalHeader()->hide();
    tabs->addTab(msfStatus, QStringLiteral("Tipo dos Containers"));

    // The panel owns the model, since a Qt view does not take ownership of the model it is given.
    liberados_ = new QStandardItemModel(this);
    auto* pagLiberados = new QWidget(tabs);
    auto* ll = new QVBoxLayout(pagLiberados);
    dtgBkgCntr = novaGrade(pagLiberados, QStringLiteral("dtgBkgCntr"), liberados_);
    ll->addWidget(dtgBkgCntr);
    // Without the button cmdImprimir stays null, so a caller of visualizar() has to know which
    // form of the panel it built.
    if (comVisualizar) {
        auto* fra = new QGroupBox(pagLiberados);
        auto* lf = new QHBoxLayout(fra);
        cmdImprimir = new QPushButton(QStringLiteral("&Visualizar"), fra);
        cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
        // Inside a dialog an auto-default button could be pressed by Enter in another field.
        cmdImprimir->setAutoDefault(false);
        lf->addStretch();
        lf->addWidget(cmdImprimir);
        ll->addWidget(fra);
    }
    tabs->addTab(pagLiberados, QStringLiteral("Containers Liberados"));

    reservados_ = new QStandardItemModel(this);
    dtgCntrRes = novaGrade(tabs, QStringLiteral("dtgCntrRes"), reservados_);
    tabs->addTab(dtgCntrRes, QStringLiteral("Containeres Reservados"));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(booking);
    l->addWidget(fraTexto);
    l->addWidget(tabs, 1);

    // These calls come last because they use both models and msfStatus, which must exist by then.
    limpaListas();
    Mostra_Booking();
}

// Makes one read-only value label and places it with its caption. The label's parent is taken from
// the grid, so the layout must already be installed on its frame. Adding the label to valores_ is
// what makes limpaCabecalho empty it; a header label made any other way would keep the previous
// booking's text.
QLabel* PainelBooking::valor(QGridLayout* g, int linha, int coluna, const QString& rotulo, const QString& nome, int vao)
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

// Spaces around the code are ignored but case is not: " P " gives "Prioridade", while "p", an
// empty code or an unlisted one gives empty text.
QString PainelBooking::situacao(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("N"))
        return QStringLiteral("Normal");
    if (c == QLatin1String("P"))
        return QStringLiteral("Prioridade");
    if (c == QLatin1String("C"))
        return QStringLiteral("Cancelado");
    if (c == QLatin1String("A"))
        return QStringLiteral("Alterado");
    if (c == QLatin1String("L"))
        return QStringLiteral("Liberado");
    return {};
}

// The order of the tests matters. A missing or invalid date, or a null aut, gives "Sem data" even
// if the other value is present. Only then does "S" replace the date with "Não Liberar !"; a valid
// date with "N" shows as the date itself.
QString PainelBooking::deadline(const QVariant& data, const QVariant& aut)
{
    const bool semData = !data.isValid() || data.isNull() || !data.toDate().isValid();
    if (semData || !aut.isValid() || aut.isNull())
        return QStringLiteral("Sem data");
    if (aut.toString().trimmed() == QLatin1String("S"))
        return QStringLiteral("Não Liberar !");
    return data.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString PainelBooking::testado(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    // Only a null value is left blank; an empty string or a code other than "T" counts as
    // "NORMAL".
    return valor.toString().trimmed() == QLatin1String("T") ? QStringLiteral("TESTADO") : QStringLiteral("NORMAL");
}

void PainelBooking::mostraCabecalho(const dados::CabecalhoBooking& b)
{
    // This is a fixed word, not a booking value; the booking's own situation code goes to lblSit
    // below.
    lblSituacao->setText(QStringLiteral("Consulta"));
    lblId->setText(QString::number(b.id));
    lblDtInc->setText(b.inclusao.isValid() ? b.inclusao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    lblCliente->setText(b.armador);
    lblExport->setText(b.exportadorTexto);
    lblSit->setText(situacao(b.situacao));
    lblExp->setText(b.cliente);
    lblDeadLine->setText(deadline(b.deadlineData, b.deadlineAut));
    lblNavio->setText(b.navio);
    lblViagem->setText(b.viagem);
    lblPortDesc->setText(b.portoDescarga);
    rtbObs->setPlainText(b.observacao.toUpper());
    lblPortFinal->setText(b.portoFinal);
    lblCargaTexto->setText(b.cargaTexto);
    lblCarga->setText(b.carga);
    lblTestado->setText(testado(b.testado));
    lblTemp->setText(b.temperatura);
    lblUmidade->setText(b.umidade);
    lblVent->setText(b.ventilacao);
    lblGwt->setText(textoNumero(b.gwt));
    lblArquivo->setText(b.arquivo);
}

void PainelBooking::limpaCabecalho()
{
    // The const view stops the loop from detaching the shared list. The observation box is no
    // QLabel, so it is not in valores_ and is cleared on its own. The instruction text and the
    // grids are left alone.
    for (QLabel* l : std::as_const(valores_))
        l->clear();
    rtbObs->clear();
}

void PainelBooking::Mostra_Booking()
{
    // The first two columns have width 0 and so are hidden; they carry the type id and line id of
    // each row. The order here must match the cells written by Lista_Booking.
    preparaGradeDeTipos(msfStatus,
                        {QString(), QString(), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtd-Booking"),
                         QStringLiteral("Qtd-Saido"), QStringLiteral("Qtd-Saldo")},
                        {0, 0, 1000, 3400, 1200, 1200, 1200});
}

// Writes each type into the empty last row and then adds a new empty one, so three types on a
// fresh grid leave four rows. The grid must already have a row: with none, the row index would be
// -1. A second call without Mostra_Booking continues below the first list.
void PainelBooking::Lista_Booking(const QList<dados::TipoDoBooking>& tipos)
{
    for (const dados::TipoDoBooking& t : tipos) {
        const int linha = msfStatus->rowCount() - 1;   // the empty last row
        const QVariant saidos = t.saidos;
        const QStringList cells{
            QString::number(t.tipoId),
            QString::number(t.linhaId),
            t.codigo,
            t.descricao.left(30),
            quantidade(t.quantidade),
            (saidos.isValid() && !saidos.isNull() && saidos.toDouble() > 0) ? quantidade(saidos) : QStringLiteral("0"),
            (t.saldo.isValid() && !t.saldo.isNull()) ? quantidade(std::fabs(t.saldo.toDouble())) : QStringLiteral("0"),
        };
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            item->setTextAlignment(Qt::AlignCenter);
            // The grid takes ownership of the item.
            msfStatus->setItem(linha, c, item);
        }
        msfStatus->setRowCount(msfStatus->rowCount() + 1);
    }
}

void PainelBooking::mostraLiberados(const QList<dados::ContainerLiberado>& lista)
{
    // Clearing the model also drops its headings, so they are set again on each fill. The cells
    // below must follow the same order.
    liberados_->clear();
    liberados_->setHorizontalHeaderLabels({QStringLiteral("Status"), QStringLiteral("EIR"), QStringLiteral("Container"), QStringLiteral("Tipo"),
                                           QStringLiteral("Nome"), QStringLiteral("Tara"), QStringLiteral("Data Chegada"),
                                           QStringLiteral("Data Saida"), QStringLiteral("Placa"), QStringLiteral("Lacre Exportacao"),
                                           QStringLiteral("Transportadora")});
    for (const dados::ContainerLiberado& x : lista)
        liberados_->appendRow({celula(x.status), celula(textoNumero(x.eir)), celula(x.numero), celula(x.codigoTipo), celula(x.nomeTipo),
                               celula(textoNumero(x.tara)), celula(dataHora(x.chegada)), celula(dataHora(x.saida)), celula(x.placa),
                               celula(x.lacreExportacao), celula(x.transportadora)});
}

void PainelBooking::mostraReservados(const QList<dados::ContainerReservado>& lista, const QString& formatoVistoria)
{
    reservados_->clear();
    reservados_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"),
                                            QStringLiteral("Vistoriador"), QStringLiteral("Dt.Vistoria"), QStringLiteral("Dt.Saída")});
    // The survey date follows the caller's format, while the exit date is fixed and drops its
    // time. An invalid date leaves its cell blank.
    for (const dados::ContainerReservado& x : lista)
        reservados_->appendRow({celula(QString::number(x.id)), celula(x.numero), celula(x.codigoTipo), celula(x.nomeTipo),
                                celula(x.vistoriador), celula(x.vistoria.isValid() ? x.vistoria.toString(formatoVistoria) : QString()),
                                celula(x.saida.isValid() ? x.saida.date().toString(QStringLiteral("dd/MM/yyyy")) : QString())});
}

void PainelBooking::limpaListas()
{
    // Columns and headings go with the rows, so both grids stay bare until the next fill. The type
    // grid is not touched.
    liberados_->clear();
    reservados_->clear();
}

}  // namespace qv::plan
