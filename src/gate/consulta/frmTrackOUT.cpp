/*
 * Opens a window on one finished gate-out visit, filled once and never reloaded. The factory takes
 * the visit id and activity code from the shared hand-over object, does every database read into
 * one plain structure, and only then constructs the widget, so a failed read leaves no half-built
 * screen. The constructor lays out empty value labels, registering each under a text name, and
 * fills them as its last step. The activity code decides the title and several captions, so the
 * same label can hold a different value from one release type to another. Reprinting needs only
 * the stored visit id, the print mode of the session and the PDF box.
 */
#include "gate/consulta/frmTrackOUT.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "gate/recibos/Recibos.h"
#include "registers/dados/CheckList.h"
#include "repair/FormatosEstimativa.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qv {

namespace {

// Codes 11 to 20 have their own title; a code outside that range gets the generic one, so the
// screen still opens.
QString tituloDaAtividade(int atividade)
{
    switch (atividade) {
    case 11: return QStringLiteral("Consulta - Liberação Exportação Externo");
    case 12: return QStringLiteral("Consulta - Embarque de Vazios");
    case 13: return QStringLiteral("Consulta - Liberação OFF-HIRE");
    case 14: return QStringLiteral("Consulta - Liberação Transf.Rodoviaria");
    case 15: return QStringLiteral("Consulta - Liberação ON-HIRE");
    case 16: return QStringLiteral("Consulta - Liberação Venda");
    case 17: return QStringLiteral("Consulta - Liberação Exportação Interno");
    case 18: return QStringLiteral("Consulta - Liberação Sub-Leasing");
    case 19: return QStringLiteral("Consulta - Liberação de Locação");
    case 20: return QStringLiteral("Alteração da Numeração do Container");
    default: return QStringLiteral("TrackOUT");
    }
}

}  // namespace

// Returns null both when the visit is not found and when a read throws, and in either case the
// user has already been told, so a caller only has to test the pointer. The widget is created
// without a parent, which leaves its ownership to the caller.
QWidget* frmTrackOUT::cria()
{
    LeituraTrackOUT l;
    l.crunId = repasse().CrunSelecionado;
    l.atividade = repasse().AtividadeSelecionada;
    try {
        db::Connection& c = banco();
        const auto v = dados::leVisitaSaidaTrack(c, l.crunId);
        if (!v) {
            aviso(QStringLiteral("Container não Localizado !"));
            return nullptr;
        }
        l.visita = *v;
        // A zero id means nothing was coupled, so the read is skipped. When the id is set but the
        // read finds no record, the optional stays empty, and preenche tells the two cases apart
        // by looking at the id first and the optional second.
        if (v->crunIdGenset)
            l.acoplado = dados::acopladoDaSaida(c, v->crunIdGenset);
        l.arquivoEdi = dados::arquivoGateOutEdi(c, l.crunId);
        // Only type "R" fills the checklist; for other types the list stays empty and the tab
        // shows no rows. The recorded ids are fetched once as a set, so each register item needs
        // just a lookup and no query of its own.
        if (v->tipoTipo == QLatin1String("R")) {
            // The items offered are the active ones of the register, ticked as recorded for the visit.
            const QSet<qint64> feitos = dados::checklistDaVisita(c, l.crunId);
            for (const dados::ItemCheckList& i : dados::itensAtivosDoCheckList(c))
                l.checklist.append({i.id, i.titulo, feitos.contains(i.id)});
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
        return nullptr;
    }
    return new frmTrackOUT(l);
}

// Creates the sunken box that shows one value and registers it by name. The map is what rotulo()
// and preenche look in, so a value label made without this method cannot be reached by them. The
// map only points at the labels; the Qt parent owns them.
QLabel* frmTrackOUT::valor(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    rotulos_.insert(nome, l);
    return l;
}

// Builds the whole layout before any data goes in. preenche has to stay last: it finds labels by
// name, and the tab pages are created without a parent, so their captions become descendants of
// this widget only once addTab has adopted the page.
frmTrackOUT::frmTrackOUT(const LeituraTrackOUT& l, QWidget* parent)
    : QWidget(parent)
    , crunId_(l.crunId)
{
    setObjectName(QStringLiteral("frmTrackOUT"));
    setWindowTitle(QStringLiteral("TrackOUT"));

    auto* tudo = new QVBoxLayout(this);
    auto* lib = new QGroupBox(QStringLiteral("Liberação"), this);
    auto* g = new QGridLayout(lib);
    // One row of the layout tables: the caption text, the name of the value label, and an object
    // name for the caption itself. The third is filled in only for captions that preenche may
    // reword; an empty string leaves the caption unnamed.
    struct Campo {
        const char* rotulo;
        const char* nome;
        const char* nomeRotulo;
    };
    const Campo campos[] = {
        {"Container Nº", "lblCntr", ""}, {"Tipo", "lblTpCntr", ""}, {"Tara", "lblTara", ""}, {"Handling Free", "lblHandling", ""},
        {"Nº Booking", "lblBooking", "lblFieldLabel(0)"}, {"Data Saida", "lblData", ""}, {"Hora", "lblHora", ""},
        {"Armador", "lblArmador", "Label10"}, {"Reserva On-Hire", "lblContrato", "Label36"}, {"Navio", "lblNavio", ""},
        {"Viagem", "lblViagem", ""}, {"Probe", "lblProbe", ""}, {"Porto Descarga", "lblPortoDesc", ""}, {"PayLoad", "lblPayLoad", ""},
        {"Porto Dest.Final", "lblPortoFinal", ""}, {"Intercambio", "lblIntercambio", ""}, {"Exportador", "lblCliente", "Label14"},
        {"Lacre Lona", "lblLacreLona", ""}, {"Transportadora", "lblTransp", ""}, {"Motorista", "lblMotorista", ""},
        {"Placa Veiculo", "lblPlaca", ""}, {"Lacre Maquinário", "lblLacreMaq", ""}, {"Terminal", "lblTerminal", ""},
        {"Lacre Terminal", "lblLacreTer", ""}, {"Leasing", "lblleasing", "Label35"}, {"Lacre Exportação", "lblLacreExp", ""},
    };
    int i = 0;
    for (const Campo& c : campos) {
        // Two fields share a grid row, each taking two columns. Field 5, "Data Saida", lands on
        // row 5 / 2 = 2 and column (5 % 2) * 2 = 2, the right-hand pair. Reordering the table
        // therefore moves fields on the screen.
        QLabel* r = poeCampo(g, i / 2, (i % 2) * 2, QString::fromUtf8(c.rotulo), valor(lib, QString::fromUtf8(c.nome)));
        if (*c.nomeRotulo)
            r->setObjectName(QString::fromUtf8(c.nomeRotulo));
        ++i;
    }
    chkPDFImpressao = new QCheckBox(QStringLiteral("Impressão Intercambio PDF"), lib);
    chkPDFImpressao->setObjectName(QStringLiteral("chkPDFImpressao"));
    // The rounding up finds the first free row even for an odd number of fields: the 26 fields
    // here fill rows 0 to 12, so the box goes on row 13 and the tabs on row 14.
    g->addWidget(chkPDFImpressao, (i + 1) / 2, 0, 1, 2);

    SSTab1 = new QTabWidget(lib);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    g->addWidget(SSTab1, (i + 1) / 2 + 1, 0, 1, 4);
    auto* dadosAba = new QWidget;
    auto* gd = new QGridLayout(dadosAba);
    const Campo camposDados[] = {
        {"Tipo de Carga", "lblTipoCarga", ""}, {"Umidade", "lbUmid", ""}, {"Temperatura", "lblTemp", ""}, {"Ventilação", "lblVent", ""},
        {"Lacre Ventilação", "lblLacreVent", ""}, {"GenSet", "lblGenSet", ""}, {"Nº Agendamento", "lblBoleta", ""},
        {"Solicit.Serviço", "lblDoc", ""},
    };
    int j = 0;
    for (const Campo& c : camposDados) {
        poeCampo(gd, j / 2, (j % 2) * 2, QString::fromUtf8(c.rotulo), valor(dadosAba, QString::fromUtf8(c.nome)));
        ++j;
    }
    // This field is not in the label map, so preenche writes to it through its member pointer.
    txtEdiProcessado = new QLineEdit(dadosAba);
    txtEdiProcessado->setObjectName(QStringLiteral("txtEdiProcessado"));
    txtEdiProcessado->setReadOnly(true);
    poeCampo(gd, (j + 1) / 2, 0, QStringLiteral("EDI Processado"), txtEdiProcessado, 3);
    SSTab1->addTab(dadosAba, QStringLiteral("Dados"));

    auto* gen = new QWidget;
    auto* gg = new QGridLayout(gen);
    // The caption is named because preenche rewords it when the coupled unit is not a genset.
    poeCampo(gg, 0, 0, QStringLiteral("GenSet Nº"), valor(gen, QStringLiteral("lblNumGenset")))->setObjectName(QStringLiteral("Label23"));
    poeCampo(gg, 1, 0, QStringLiteral("Nivel do Oleo"), valor(gen, QStringLiteral("lblOleo")));
    poeCampo(gg, 2, 0, QStringLiteral("Horimetro"), valor(gen, QStringLiteral("lblHorimetro")));
    gg->setRowStretch(3, 1);
    SSTab1->addTab(gen, QStringLiteral("Gen Set"));

    rtbObs = new QTextEdit;
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setReadOnly(true);
    SSTab1->addTab(rtbObs, QStringLiteral("Observação"));

    lstProcessos = new QListWidget;
    lstProcessos->setObjectName(QStringLiteral("lstProcessos"));
    SSTab1->addTab(lstProcessos, QStringLiteral("CheckList"));
    tudo->addWidget(lib, 1);

    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    cmdImprimir = novoBotao(this, QStringLiteral("cmdImprimir"), QStringLiteral("&Intercambio"));
    baixo->addWidget(cmdImprimir);
    cmdSair = poeBotaoSair(this, baixo);
    tudo->addLayout(baixo);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmTrackOUT::reimprime);
    preenche(l);
}

// Runs once, on freshly built labels, and relies on that: a field it skips stays blank and a
// caption it skips keeps the text given in the constructor.
void frmTrackOUT::preenche(const LeituraTrackOUT& l)
{
    const dados::VisitaSaidaTrack& v = l.visita;
    const int a = l.atividade;
    // The name must be one that valor() registered. An unknown name gives a null pointer that is
    // used at once, so renaming a field in the layout tables means renaming it here too.
    const auto poe = [this](const char* nome, const QString& texto) { rotulo(QString::fromUtf8(nome))->setText(texto); };
    // Captions are not in the map and are searched by object name; a name that is not found is
    // silently ignored.
    const auto legenda = [this](const char* nome, const QString& texto) {
        if (auto* r = findChild<QLabel*>(QString::fromUtf8(nome)))
            r->setText(texto);
    };
    setWindowTitle(tituloDaAtividade(a));
    if (a == 16)
        legenda("Label14", QStringLiteral("Comprador"));

    poe("lblCntr", v.numero);
    poe("lblTpCntr", v.tipoCodigo + QLatin1Char(' ') + v.tipoDescricao.left(35));
    poe("lblTara", v.tara);
    poe("lblHandling", v.handling == QLatin1String("T") ? QStringLiteral("SIM") : QStringLiteral("-"));
    poe("lblBooking", v.bookingNumero);
    poe("lblData", v.saida.isValid() ? v.saida.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    poe("lblHora", v.saida.isValid() ? v.saida.toString(QStringLiteral("HH:mm")) : QString());
    poe("lblNavio", v.navio);
    poe("lblViagem", v.viagem);
    // Three states: empty shows a dash, "S" shows SIM and any other value shows NAO.
    poe("lblProbe", v.probe.isEmpty() ? QStringLiteral("-") : v.probe == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    poe("lblPortoDesc", v.portoDescarga);
    poe("lblPayLoad", v.payload.isEmpty() ? QStringLiteral("-") : v.payload);
    poe("lblPortoFinal", v.portoFinal);
    poe("lblIntercambio", v.intercambio);
    poe("lblCliente", v.cliente);
    poe("lblLacreLona", v.lacreLona);
    if (v.temTransportadora) {
        poe("lblTransp", v.transportadora);
        poe("lblMotorista", v.motorista);
        poe("lblPlaca", v.placa);
    }
    poe("lblLacreMaq", v.lacreMaquina);
    poe("lblTerminal", v.terminal);
    poe("lblLacreTer", v.lacrePorta);
    poe("lblleasing", v.receptor);
    poe("lblLacreExp", v.lacreExport);
    poe("lblTipoCarga", v.carga);
    poe("lbUmid", v.umidade);
    poe("lblTemp", v.temperatura);
    poe("lblVent", v.ventilacao);
    poe("lblLacreVent", v.lacreVent);
    poe("lblBoleta", v.agendamento);
    // A renumbered unit's old visit says what it became before its remarks.
    rtbObs->setPlainText(v.numeroTransf.isEmpty() ? v.obs
                                                  : QStringLiteral("Container Alterado: ") + v.numeroTransf + QStringLiteral("\r\n") + v.obs);

    // The release's labels, in order: a later step overwrites what an earlier one wrote.
    if (a == 15) {
        legenda("Label36", QStringLiteral("Nº Booking"));
        poe("lblContrato", v.onhireBooking);
    }
    if (a == 16)
        legenda("Label36", QStringLiteral("Reserva/Venda"));
    // Activity 18 changes only the second caption, so its first one keeps the "Armador" set in the
    // constructor.
    if (a == 15 || a == 16) {
        legenda("Label10", QStringLiteral("Leasing"));
        poe("lblArmador", v.armador);
        legenda("Label35", QStringLiteral("Armador"));
    } else if (a == 18) {
        legenda("Label35", QStringLiteral("Locatário"));
        poe("lblArmador", v.armador);
        if (!v.solicServico.isEmpty())
            poe("lblDoc", v.solicServico);
    } else {
        legenda("Label10", QStringLiteral("Cliente"));
        legenda("Label35", QStringLiteral("Leasing"));
    }
    // Example with activity 15: the booking written above survives only if the visit has an
    // on-hire document, whose number then replaces the booking in lblBooking. Without that
    // document lblContrato is emptied again and its caption reset.
    if (v.onhireDoc.isEmpty()) {
        poe("lblContrato", QString());
        legenda("Label36", QStringLiteral("Reserva On-Hire"));
    } else {
        legenda("lblFieldLabel(0)", QStringLiteral("Nº On-Hire"));
        poe("lblBooking", v.onhireDoc);
    }
    // For these two activities the branch above changed only captions, so the value is written
    // here.
    if (a == 11 || a == 17)
        poe("lblArmador", v.armador);
    // Comes after the on-hire step so that an outgoing document takes over lblContrato whether
    // that step cleared it or not.
    if (!v.docOut.isEmpty()) {
        legenda("Label36", QStringLiteral("DOC"));
        poe("lblContrato", v.docOut);
    }
    // Stands last because an off-hire has the final word on lblContrato: the booking number moves
    // there from lblBooking, or "N/C" marks that there is none.
    if (a == 13) {
        poe("lblArmador", v.armador);
        legenda("Label36", QStringLiteral("Reserva Off-Hire"));
        if (!v.bookingNumero.isEmpty()) {
            poe("lblContrato", v.bookingNumero);
            poe("lblBooking", QString());
        } else {
            poe("lblContrato", QStringLiteral("N/C"));
        }
    }

    const bool reefer = v.tipoTipo == QLatin1String("R");
    // With no coupled unit, a reefer says so explicitly while other types stay blank.
    if (!v.crunIdGenset) {
        poe("lblGenSet", reefer ? QStringLiteral("NAO") : QString());
    } else {
        poe("lblGenSet", QStringLiteral("SIM"));
        if (!l.acoplado) {
            for (const char* n : {"lblNumGenset", "lblOleo", "lblHorimetro"})
                poe(n, QStringLiteral("-"));
        } else {
            legenda("Label23", l.acoplado->tipoCodigo == QLatin1String("GEN") ? QStringLiteral("GenSet Nº") : QStringLiteral("Container"));
            poe("lblNumGenset", l.acoplado->numero);
            poe("lblOleo", est::numeroDoBanco(l.acoplado->oleo));
            poe("lblHorimetro", est::numeroDoBanco(l.acoplado->horimetro));
        }
    }
    txtEdiProcessado->setText(l.arquivoEdi);

    int n = 0;
    for (const LeituraTrackOUT::Item& item : l.checklist) {
        ++n;
        // The running number is padded to three digits, so item 7 starts with " 007 |", and it
        // wraps at a thousand to keep that width. Passing the list as parent appends the row and
        // gives the list ownership of it.
        auto* linha = new QListWidgetItem(QStringLiteral(" %1 |").arg(n % 1000, 3, 10, QLatin1Char('0')) + item.titulo.trimmed(), lstProcessos);
        linha->setData(Qt::UserRole, item.id);
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(item.marcado ? Qt::Checked : Qt::Unchecked);
    }
    // Index 2 is the remarks tab, where the new number of a renumbered unit is shown. The index
    // follows the order of the addTab calls, so a tab inserted before it would shift this.
    if (a == 20)
        SSTab1->setCurrentIndex(2);
}

// The mode is compared trimmed and in upper case, so " u" counts as "U". The PDF box matters only
// in mode "U".
void frmTrackOUT::reimprime()
{
    const QString modo = sessao().ModoImpressao.trimmed().toUpper();
    if (modo == QLatin1String("U")) {
        // The choice stays for the gate screens' receipts that follow.
        sessao().EscolheImpressora = chkPDFImpressao->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
        ImprimeEIRSaida(int(crunId_), {.pai = this});
    }
    else if (modo == QLatin1String("L"))
        // The receipt report opens in the preview window, the company name going in as a typed value.
        ImprimeIntercambio(int(crunId_), Intercambio::SaidaPrevia, {.pai = this, .reimpressao = true});
}

}  // namespace qv
