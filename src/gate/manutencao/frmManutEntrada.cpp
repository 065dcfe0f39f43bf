/*
 * Shows one stored gate-in on three tabs, lets the clerk correct it and writes the correction
 * back. monta builds and wires the boxes, preenche loads an EntradaParaCorrecao into them, and
 * gravar checks them, gathers a CorrecaoEntrada and hands it to gravaCorrecaoEntrada. Ids the
 * clerk does not see travel in the "tag" property of some boxes: preenche and the look-ups made on
 * leaving a box set them, gravar reads them. The activity decides which code/name pairs are open
 * and required. EDI reprocessing, unlinking the plate and the two deletions write on their own,
 * apart from gravar.
 */
#include "gate/manutencao/frmManutEntrada.h"

#include "gate/BlocosLiberacao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "common/dados/Logs.h"
#include "containers/regras/PreCadRecebimento.h"
#include "gate/BlocosLiberacao.h"
#include "gate/dados/Visitas.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace qv::manutencao {

namespace {

// What a masked box reads as while nothing is typed in it. They must follow the masks given in
// caixaData and caixaHora: with a changed mask and an unchanged constant, vazia would take an
// untouched box for a filled one.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kHoraVazia = QStringLiteral("__:__");

QLineEdit* caixaData(QWidget* pai, const QString& nome)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, QStringLiteral("##/##/####"));
    return c;
}
QLineEdit* caixaHora(QWidget* pai, const QString& nome)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, QStringLiteral("##:##"));
    return c;
}
// A masked box that holds nothing shows only its mask.
bool vazia(const QLineEdit* c)
{
    // A partly typed text such as 12/__/____ equals neither constant, so it counts as filled and
    // is refused later, when it is parsed. Boxes without a mask, such as the labour rates, are
    // empty here when their text is.
    const QString t = textoMascarado(c);
    return t.isEmpty() || t == kDataVazia || t == kHoraVazia;
}
// Gives an invalid QDate for a day that does not exist, such as 31/02/2024, as well as for an
// unfinished text, so callers test isValid() rather than the text.
QDate dataDe(const QLineEdit* c) { return QDate::fromString(textoMascarado(c), QStringLiteral("dd/MM/yyyy")); }
QTime horaDe(const QString& t) { return QTime::fromString(t, QStringLiteral("HH:mm")); }
QTime horaDe(const QLineEdit* c) { return horaDe(textoMascarado(c)); }
// A date box with its hour (midnight when the hour box is blank); invalid when the hour box holds
// something that is no time.
QDateTime momento(const QLineEdit* data, const QLineEdit* hora)
{
    if (vazia(hora))
        return QDateTime(dataDe(data), QTime(0, 0));
    // The hour is tested on its own because QDateTime turns an invalid time on a valid date into
    // midnight: 10/05/2024 with 25:00 would pass for 10/05/2024 00:00. Returning an empty
    // QDateTime lets the caller refuse it.
    const QTime h = horaDe(hora);
    return h.isValid() ? QDateTime(dataDe(data), h) : QDateTime();
}
// A date box with its hour, or the workstation's current time when the hour box is blank.
QDateTime momentoOuAgora(const QLineEdit* data, const QLineEdit* hora)
{
    // Serves the checks made on leaving a date box, when the hour may not be typed yet. At 14:30,
    // a workshop entry dated today with no hour is compared as today 14:30, so an estimate made
    // today at 09:00 does not count as later; midnight would make it fail.
    return QDateTime(dataDe(data), vazia(hora) ? QTime::currentTime() : horaDe(hora));
}
// Brazilian notation with two decimals: 1234.5 becomes 1.234,50. numeroDe reads that notation
// back.
QString taxa(const QVariant& v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2); }
double numeroDe(const QString& t, bool* ok = nullptr)
{
    // Dots are taken as thousands separators and the comma as the decimal mark: 1.234,56 loses its
    // dot, becomes 1234.56 and is read as that number. By the same rule 12.5 reads as 125. An
    // empty text gives 0 with ok set to false, so each caller decides whether empty is allowed.
    QString s = t.trimmed();
    if (s.isEmpty()) {
        if (ok)
            *ok = false;
        return 0;
    }
    s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble(ok);
}
// Tells a rate worth showing from a null, zero or negative one; preenche uses it to decide whether
// the estimate's rate replaces the one already in the box.
bool positivo(const QVariant& v) { return !v.isNull() && v.toDouble() > 0; }

}  // namespace

QStringList frmManutEntrada::colunasCorrigidas()
{
    return {QStringLiteral("DATA_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
            QStringLiteral("ACTVY_ID_IN"), QStringLiteral("TRANSP_ID_IN"), QStringLiteral("DEPOT_ID"), QStringLiteral("ARM_ID"),
            QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_POSICAO"), QStringLiteral("CRUN_DATA_PTI"), QStringLiteral("CRUN_BL"),
            QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("PORT_ID_IN"), QStringLiteral("NAV_ID_IN"), QStringLiteral("VIAGEM_IN"),
            QStringLiteral("CLIENTE_ID_IN"), QStringLiteral("LEAS_ID_IN"), QStringLiteral("TERM_ID_IN"), QStringLiteral("BKG_NUM_CANCEL"),
            QStringLiteral("BKG_ID_CANCEL"), QStringLiteral("OFFHIRE_ID"), QStringLiteral("CRUN_OFIC_EST_IN"), QStringLiteral("CRUN_OFIC_EST_OUT"),
            QStringLiteral("CRUN_DT_VISTORIA")};
}

QWidget* frmManutEntrada::cria()
{
    // The reader is passed as a function, not called here; the constructor receives the
    // EntradaParaCorrecao it yields.
    return criaDaVisitaEscolhida<frmManutEntrada>(dados::leEntradaParaCorrecao, FalhaAoPreencher::NaoAbre);
}

// Takes just the visit's id and number from e; the boxes are filled by preenche. monta has to run
// first, because it creates every widget that preenche and the handlers use, and limitesAoDigitar
// is given the whole form, so its boxes must exist by then.
frmManutEntrada::frmManutEntrada(const dados::EntradaParaCorrecao& e, QWidget* pai)
    : FormCorrecao(e.crunId, e.numero, QStringLiteral("frmManutEntrada"), QStringLiteral("Manutenção (Entrada)"), pai)
{
    monta();
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Each page is built in full before the wiring at the end, since the connections use the widget
// pointers the pages assign. Object names are set on the widgets next to the members of the same
// name; keep the two in step when renaming.
void frmManutEntrada::monta()
{
    auto* raiz = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabManut"));
    raiz->addWidget(tabs);

    // Builds a code box, its name combo and the object that ties them. The box and the combo come
    // in as references to the members, so both are assigned before ParCodigoNome receives them.
    // The definition lists table, code column, name column and id column, with an optional row
    // condition last; a maximum left out is passed on as 0.
    auto par = [&](QWidget* pai, const QString& caixa, const QString& combo, QLineEdit*& t, ComboNome*& c, DefinicaoPar d,
                   int maximo = 0) {
        t = novaCaixa(pai, caixa, maximo);
        c = new ComboNome(pai);
        c->setObjectName(combo);
        return new ParCodigoNome(t, c, std::move(d));
    };
    // Puts the label in one grid column and the box with its combo in the next, sharing the width
    // 1 to 3, so a pair takes two columns like a plain labelled field.
    auto linhaPar = [](QGridLayout* g, int l, int col, QLabel* rot, QLineEdit* t, QComboBox* c) {
        g->addWidget(rot, l, col);
        rot->setBuddy(t);
        auto* h = new QHBoxLayout;
        h->addWidget(t, 1);
        h->addWidget(c, 3);
        g->addLayout(h, l, col + 1);
    };

    // Page "Entrada"
    auto* pEntrada = new QWidget;
    auto* g = new QGridLayout(pEntrada);
    txtCntr = novaCaixa(pEntrada, QStringLiteral("txtCntr"), 11);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpCntr = new QLabel(pEntrada);
    lblTpCntr->setObjectName(QStringLiteral("lblTpCntr"));
    g->addWidget(new QLabel(QStringLiteral("Tipo "), pEntrada), 0, 2);
    g->addWidget(lblTpCntr, 0, 3);
    parArm = par(pEntrada, QStringLiteral("txtCodArm"), QStringLiteral("cboArm"), txtCodArm, cboArm,
                 {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID")});
    // Kept as a member, like Label10 further down, because preenche exchanges the two texts for an
    // off-hire visit.
    Label11 = new QLabel(QStringLiteral("Armador"), pEntrada);
    Label11->setObjectName(QStringLiteral("Label11"));
    linhaPar(g, 1, 0, Label11, txtCodArm, cboArm);
    txtAtiv = novaCaixa(pEntrada, QStringLiteral("txtAtiv"));
    cboAtividade = new ComboNome(pEntrada);
    cboAtividade->setObjectName(QStringLiteral("cboAtividade"));
    linhaPar(g, 1, 2, new QLabel(QStringLiteral("Movimentação"), pEntrada), txtAtiv, cboAtividade);
    txtVlrHandling = novaCaixa(pEntrada, QStringLiteral("txtVlrHandling"), 10);
    poeCampo(g, 2, 0, QStringLiteral("Vlr.Handling"), txtVlrHandling);
    chkHandling = new QCheckBox(QStringLiteral("Handling Free"), pEntrada);
    chkHandling->setObjectName(QStringLiteral("chkHandling"));
    g->addWidget(chkHandling, 2, 3);
    // A QDateEdit holds a date at all times, so the gate-in day cannot be left blank. The other
    // dates of the form may be missing and therefore use masked boxes, which can be empty.
    DTPEntrada = new QDateEdit(pEntrada);
    DTPEntrada->setObjectName(QStringLiteral("DTPEntrada"));
    DTPEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPEntrada->setCalendarPopup(true);
    poeCampo(g, 3, 0, QStringLiteral("Data Entrada"), DTPEntrada);
    rozHora = caixaHora(pEntrada, QStringLiteral("rozHora"));
    poeCampo(g, 3, 2, QStringLiteral("Hora"), rozHora);
    txtBl = novaCaixa(pEntrada, QStringLiteral("txtBl"), 15);
    poeCampo(g, 4, 0, QStringLiteral("Nº BL"), txtBl);
    parDepot = par(pEntrada, QStringLiteral("txtDepot"), QStringLiteral("cboDepot"), txtDepot, cboDepot,
                   {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID")});
    linhaPar(g, 4, 2, new QLabel(QStringLiteral("Depósito"), pEntrada), txtDepot, cboDepot);
    txtBkg = novaCaixa(pEntrada, QStringLiteral("txtBkg"), 20);
    poeCampo(g, 5, 0, QStringLiteral("Nº Bkg"), txtBkg);
    txtPlaca = novaCaixa(pEntrada, QStringLiteral("txtPlaca"), 10);
    poeCampo(g, 5, 2, QStringLiteral("Placa Veiculo"), txtPlaca);
    txtRg = novaCaixa(pEntrada, QStringLiteral("txtRg"), 15);
    poeCampo(g, 6, 0, QStringLiteral("Nº CPF"), txtRg);
    txtMotorista = novaCaixa(pEntrada, QStringLiteral("txtMotorista"), 40);
    poeCampo(g, 6, 2, QStringLiteral("Motorista"), txtMotorista);
    // The last text of the definition is a condition on the rows: carriers with a value in
    // TRANSP_ATIVO do not meet it. The customer pair below carries the same kind of condition on
    // CLIENTE_ATIVO.
    parTransp = par(pEntrada, QStringLiteral("txtCodTransp"), QStringLiteral("cboTransp"), txtCodTransp, cboTransp,
                    {QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"), QStringLiteral("TRANSP_ID"),
                     QStringLiteral("TRANSP_ATIVO is null")},
                    15);
    linhaPar(g, 7, 0, new QLabel(QStringLiteral("Transportadora"), pEntrada), txtCodTransp, cboTransp);
    rozDTPTI = caixaData(pEntrada, QStringLiteral("rozDTPTI"));
    poeCampo(g, 7, 2, QStringLiteral("Data PTI"), rozDTPTI);
    parTerminal = par(pEntrada, QStringLiteral("txtTerminal"), QStringLiteral("cboTerminal"), txtTerminal, cboTerminal,
                      {QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_ID")});
    linhaPar(g, 8, 0, new QLabel(QStringLiteral("Terminal"), pEntrada), txtTerminal, cboTerminal);
    txtLocal = novaCaixa(pEntrada, QStringLiteral("txtLocal"), 20);
    poeCampo(g, 8, 2, QStringLiteral("Localização"), txtLocal);
    // Lessors are rows of ARMADOR everywhere (LEAS_ID_IN references it): the list and the code box
    // both read it, so a pick and a typed code leave the same id.
    parLeasing = par(pEntrada, QStringLiteral("txtLeasing"), QStringLiteral("cboLeasing"), txtLeasing, cboLeasing,
                     {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID")});
    Label10 = new QLabel(QStringLiteral("Leasing"), pEntrada);
    Label10->setObjectName(QStringLiteral("Label10"));
    linhaPar(g, 9, 0, Label10, txtLeasing, cboLeasing);
    parNavio = par(pEntrada, QStringLiteral("txtCodNav"), QStringLiteral("cboNavio"), txtCodNav, cboNavio,
                   {QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID")}, 40);
    linhaPar(g, 10, 0, new QLabel(QStringLiteral("Navio"), pEntrada), txtCodNav, cboNavio);
    txtViagem = novaCaixa(pEntrada, QStringLiteral("txtViagem"), 10);
    poeCampo(g, 10, 2, QStringLiteral("Viagem"), txtViagem);
    // Despite a name so close to DTPEntrada, this box and rozHoraPre hold the moment of the
    // pre-registration, not that of the gate-in. preenche hides both when the visit names a
    // pre-registration that no longer exists.
    rozDTPEntrada = caixaData(pEntrada, QStringLiteral("rozDTPEntrada"));
    poeCampo(g, 11, 0, QStringLiteral("Dt.Pre"), rozDTPEntrada);
    rozHoraPre = caixaHora(pEntrada, QStringLiteral("rozHoraPre"));
    g->addWidget(rozHoraPre, 11, 2);
    parPorto = par(pEntrada, QStringLiteral("txtPortoOrig"), QStringLiteral("cboPortoOrig"), txtPortoOrig, cboPortoOrig,
                   {QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID")});
    linhaPar(g, 12, 0, new QLabel(QStringLiteral("Porto Origem"), pEntrada), txtPortoOrig, cboPortoOrig);
    txtDoc = novaCaixa(pEntrada, QStringLiteral("txtDoc"), 10);
    poeCampo(g, 12, 2, QStringLiteral("Solicit.Serviço"), txtDoc);
    parCliente = par(pEntrada, QStringLiteral("txtCodCliente"), QStringLiteral("cboCliente"), txtCodCliente, cboCliente,
                     {QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                      QStringLiteral("CLIENTE_ATIVO is null")},
                     37);
    linhaPar(g, 13, 0, new QLabel(QStringLiteral("Cliente"), pEntrada), txtCodCliente, cboCliente);
    txtObs = new QPlainTextEdit(pEntrada);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    // QPlainTextEdit has no maximum length of its own, unlike the line edits, so the limit of 200
    // has to be attached separately.
    limitaTexto(txtObs, 200);
    poeCampo(g, 14, 0, QStringLiteral("Observação .:"), txtObs, 3);
    txtEdiProcessado = novaCaixa(pEntrada, QStringLiteral("txtEdiProcessado"));
    poeCampo(g, 15, 0, QStringLiteral("EDI Processado"), txtEdiProcessado);
    cmdReprocEDI = novoBotao(pEntrada, QStringLiteral("cmdReprocEDI"), QStringLiteral("Reprocessar EDI (Gate In)"));
    g->addWidget(cmdReprocEDI, 15, 2, 1, 2);
    cmdCalculoHandling = novoBotao(pEntrada, QStringLiteral("cmdCalculoHandling"), QStringLiteral("Recalcular o Handling"));
    cmdCalculoHandling->hide();
    tabs->addTab(pEntrada, QStringLiteral("Entrada"));

    // Page "Estimativa/Autorziação"
    auto* pEst = new QWidget;
    auto* ge = new QVBoxLayout(pEst);
    auto* fEst = new QGroupBox(QStringLiteral("Estimativa Av"), pEst);
    auto* gEst = new QGridLayout(fEst);
    mksDtVistoria = caixaData(fEst, QStringLiteral("mksDtVistoria"));
    poeCampo(gEst, 0, 0, QStringLiteral("Dt. Estimat."), mksDtVistoria);
    rozHrVistoria = caixaHora(fEst, QStringLiteral("rozHrVistoria"));
    poeCampo(gEst, 0, 2, QStringLiteral("Hora"), rozHrVistoria);
    txtHH = novaCaixa(fEst, QStringLiteral("txtHH"));
    poeCampo(gEst, 1, 0, QStringLiteral("Vl. HH Est"), txtHH);
    txtHHMaq = novaCaixa(fEst, QStringLiteral("txtHHMaq"));
    poeCampo(gEst, 1, 2, QStringLiteral("Vl. HH Maq"), txtHHMaq);
    cboRevisao = new QComboBox(fEst);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    poeCampo(gEst, 2, 0, QStringLiteral("Revisão"), cboRevisao);
    txtEdiProcessadoEst = novaCaixa(fEst, QStringLiteral("txtEdiProcessadoEst"));
    poeCampo(gEst, 3, 0, QStringLiteral("EDI Avarias"), txtEdiProcessadoEst);
    cmdEstimativaEDI = novoBotao(fEst, QStringLiteral("cmdEstimativaEDI"), QStringLiteral("Reprocessar EDI (Estimativa)"));
    gEst->addWidget(cmdEstimativaEDI, 3, 2, 1, 2);
    ge->addWidget(fEst);
    auto* fAut = new QGroupBox(QStringLiteral("Autorização"), pEst);
    auto* gAut = new QGridLayout(fAut);
    txtVlrAprov = novaCaixa(fAut, QStringLiteral("txtVlrAprov"));
    poeCampo(gAut, 0, 0, QStringLiteral("Vlr. Aprov."), txtVlrAprov);
    txtAprovPor = novaCaixa(fAut, QStringLiteral("txtAprovPor"));
    poeCampo(gAut, 0, 2, QStringLiteral("Aprov. por"), txtAprovPor);
    txtDocAprov = novaCaixa(fAut, QStringLiteral("txtDocAprov"));
    poeCampo(gAut, 1, 0, QStringLiteral("Doc. Aprov."), txtDocAprov);
    rozDtAprovacao = caixaData(fAut, QStringLiteral("rozDtAprovacao"));
    poeCampo(gAut, 1, 2, QStringLiteral("Dt. Aprov."), rozDtAprovacao);
    txtEdiProcessadoAutorizado = novaCaixa(fAut, QStringLiteral("txtEdiProcessadoAutorizado"));
    poeCampo(gAut, 2, 0, QStringLiteral("EDI Processado"), txtEdiProcessadoAutorizado);
    cmdReprocEDIAutorizados = novoBotao(fAut, QStringLiteral("cmdReprocEDIAutorizados"), QStringLiteral("Reprocessar EDI (Autorização)"));
    gAut->addWidget(cmdReprocEDIAutorizados, 2, 2);
    cmdExcAut = novoBotao(fAut, QStringLiteral("cmdExcAut"), QStringLiteral("Exclusão (Autorização)"));
    gAut->addWidget(cmdExcAut, 2, 3);
    ge->addWidget(fAut);
    auto* fOk = new QGroupBox(QStringLiteral("Estimativa OK"), pEst);
    auto* gOk = new QGridLayout(fOk);
    txtEdiProcessadoOk = novaCaixa(fOk, QStringLiteral("txtEdiProcessadoOk"));
    poeCampo(gOk, 0, 0, QStringLiteral("EDI OK"), txtEdiProcessadoOk);
    cmdEstimativaEDIOK = novoBotao(fOk, QStringLiteral("cmdEstimativaEDIOK"), QStringLiteral("Reprocessar EDI (Estimativa OK)"));
    gOk->addWidget(cmdEstimativaEDIOK, 0, 2);
    ge->addWidget(fOk);
    auto* fAva = new QGroupBox(QStringLiteral("Avariados"), pEst);
    auto* gAva = new QGridLayout(fAva);
    txtEdiProcessadoVist_Avariado = novaCaixa(fAva, QStringLiteral("txtEdiProcessadoVist_Avariado"));
    poeCampo(gAva, 0, 0, QStringLiteral("EDI Processado"), txtEdiProcessadoVist_Avariado);
    cmdReprocEDIVist_Avariado = novoBotao(fAva, QStringLiteral("cmdReprocEDIVist_Avariado"), QStringLiteral("Reprocessar EDI (Avariada DM)"));
    gAva->addWidget(cmdReprocEDIVist_Avariado, 0, 2);
    ge->addWidget(fAva);
    auto* fFotos = new QGroupBox(QStringLiteral("Fotos"), pEst);
    auto* gFotos = new QHBoxLayout(fFotos);
    lblFotos = new QLabel(fFotos);
    lblFotos->setObjectName(QStringLiteral("lblFotos"));
    cmdRepFotos = novoBotao(fFotos, QStringLiteral("cmdRepFotos"), QStringLiteral("Reprocessar Envio das Fotos (Todas)"));
    gFotos->addWidget(lblFotos);
    gFotos->addWidget(cmdRepFotos);
    ge->addWidget(fFotos);
    tabs->addTab(pEst, QStringLiteral("Estimativa/Autorziação"));

    // Page "Oficina / Carregamento / PTI"
    auto* pOf = new QWidget;
    auto* go = new QVBoxLayout(pOf);
    auto* fRep = new QGroupBox(QStringLiteral("Reparados"), pOf);
    auto* gRep = new QGridLayout(fRep);
    rozEntrada = caixaData(fRep, QStringLiteral("rozEntrada"));
    poeCampo(gRep, 0, 0, QStringLiteral("Dt. Entrada"), rozEntrada);
    rozEntHora = caixaHora(fRep, QStringLiteral("rozEntHora"));
    poeCampo(gRep, 0, 2, QStringLiteral("Hora"), rozEntHora);
    rozSaida = caixaData(fRep, QStringLiteral("rozSaida"));
    poeCampo(gRep, 1, 0, QStringLiteral("Dt. Saida"), rozSaida);
    rozSaiHora = caixaHora(fRep, QStringLiteral("rozSaiHora"));
    poeCampo(gRep, 1, 2, QStringLiteral("Hora"), rozSaiHora);
    txtEdiProcessadoRep = novaCaixa(fRep, QStringLiteral("txtEdiProcessadoRep"));
    poeCampo(gRep, 2, 0, QStringLiteral("EDI Processado"), txtEdiProcessadoRep);
    txtInicRep = novaCaixa(fRep, QStringLiteral("txtInicRep"));
    poeCampo(gRep, 3, 0, QStringLiteral("EDI Inic.Reparo"), txtInicRep);
    txtFimRep = novaCaixa(fRep, QStringLiteral("txtFimRep"));
    poeCampo(gRep, 3, 2, QStringLiteral("EDI Fim Reparo"), txtFimRep);
    cmdReprocEDIOficina = novoBotao(fRep, QStringLiteral("cmdReprocEDIOficina"), QStringLiteral("Reprocessar EDI (Reparado)"));
    gRep->addWidget(cmdReprocEDIOficina, 4, 1);
    cmdExOfic = novoBotao(fRep, QStringLiteral("cmdExOfic"), QStringLiteral("Exclusão passagem (Oficina)"));
    gRep->addWidget(cmdExOfic, 4, 3);
    go->addWidget(fRep);
    auto* fCar = new QGroupBox(QStringLiteral("Carregamento Exportação"), pOf);
    auto* gCar = new QHBoxLayout(fCar);
    lblPlacaCarregada = new QLabel(fCar);
    lblPlacaCarregada->setObjectName(QStringLiteral("lblPlacaCarregada"));
    gCar->addWidget(new QLabel(QStringLiteral("Placa Veiculo"), fCar));
    gCar->addWidget(lblPlacaCarregada);
    // Display labels stand out on a grey background.
    for (QLabel* l : {lblTpCntr, lblFotos, lblPlacaCarregada})
        l->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
    cmdDesvincular = novoBotao(fCar, QStringLiteral("cmdDesvincular"), QStringLiteral("Desvincular"));
    gCar->addWidget(cmdDesvincular);
    go->addWidget(fCar);
    auto* fPti = new QGroupBox(QStringLiteral("PTI"), pOf);
    auto* gPti = new QGridLayout(fPti);
    txtEDIPTI = novaCaixa(fPti, QStringLiteral("txtEDIPTI"));
    poeCampo(gPti, 0, 0, QStringLiteral("EDI PTI-OK"), txtEDIPTI);
    cmdPTIOK = novoBotao(fPti, QStringLiteral("cmdPTIOK"), QStringLiteral("Reprocessar EDI (PTI - OK)"));
    gPti->addWidget(cmdPTIOK, 0, 2);
    txtEDIPTIDM = novaCaixa(fPti, QStringLiteral("txtEDIPTIDM"));
    poeCampo(gPti, 1, 0, QStringLiteral("EDI PTI-DM"), txtEDIPTIDM);
    cmdPTIDM = novoBotao(fPti, QStringLiteral("cmdPTIDM"), QStringLiteral("Reprocessar EDI (PTI - DM)"));
    gPti->addWidget(cmdPTIDM, 1, 2);
    go->addWidget(fPti);
    tabs->addTab(pOf, QStringLiteral("Oficina / Carregamento / PTI"));

    // The bar goes into the outer layout after the tab widget, not into a page, so saving and
    // leaving stay within reach from each tab.
    std::tie(cmdGravar, cmdSair) = barraGravarSair(raiz);

    // The ten EDI boxes share one look that sets them apart from the boxes to correct. They are
    // also the ones reprocessa reads or empties.
    for (QLineEdit* edi : {txtEdiProcessado, txtEdiProcessadoEst, txtEdiProcessadoOk, txtEdiProcessadoVist_Avariado,
                           txtEdiProcessadoAutorizado, txtEdiProcessadoRep, txtInicRep, txtFimRep, txtEDIPTI, txtEDIPTIDM})
        edi->setStyleSheet(QStringLiteral("background-color: #e0e0e0; color: red;"));
    filtroNumerico(txtVlrHandling, kTituloPadrao);

    // Wiring.
    ligaCamposComuns(cboAtividade, dados::atividadesDeEntrada, [this] { mudaAtividade(); }, txtPlaca, false, txtRg, txtMotorista);
    // The booking and BL look-ups run when the focus leaves the box, and gravar relies on the ids
    // they leave in the tags instead of looking the numbers up again.
    aoPerderFoco(txtBkg, [this](QWidget*) { confereBooking(); });
    aoPerderFoco(txtBl, [this](QWidget*) { confereBl(); });
    // One handler serves the nine boxes and tells them apart by pointer, so a box added here also
    // needs its branch in confereDatas. c is captured by value because the loop variable is gone
    // when the focus is lost. The approval date is not in the list: gravar checks it.
    for (QLineEdit* c : {mksDtVistoria, rozHrVistoria, rozEntrada, rozSaida, rozEntHora, rozSaiHora, rozDTPEntrada, rozHoraPre, rozDTPTI})
        aoPerderFoco(c, [this, c](QWidget*) { confereDatas(c); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmManutEntrada::gravar);
    // Every button that asks for an EDI to be sent again shares reprocessa, which picks the
    // question and the columns from the pointer it gets. A button added here without a branch
    // there does nothing when clicked.
    for (QPushButton* b : {cmdReprocEDI, cmdReprocEDIVist_Avariado, cmdEstimativaEDI, cmdEstimativaEDIOK, cmdReprocEDIAutorizados,
                           cmdReprocEDIOficina, cmdPTIOK, cmdPTIDM})
        connect(b, &QPushButton::clicked, this, [this, b] { reprocessa(b); });
    connect(cmdDesvincular, &QPushButton::clicked, this, &frmManutEntrada::desvincular);
    connect(cmdExcAut, &QPushButton::clicked, this, &frmManutEntrada::excluiAutorizacao);
    connect(cmdExOfic, &QPushButton::clicked, this, &frmManutEntrada::excluiOficina);
}

QDateTime frmManutEntrada::momentoDe(const QLineEdit* data, const QLineEdit* hora) const
{
    // The boxes show no seconds, so a stored 10:15:42 cannot be rebuilt from their texts. The
    // reading of the texts is therefore only one of the arguments: the boxes go along too, and
    // mostraMomento filled them with the whole stored moment.
    return momentoMostrado(data, hora, momento(data, hora));
}

// Both boxes are given the same complete moment as their value and differ in the text shown, the
// day in one and the hour in the other. This is what momentoDe depends on, so a pair it reads
// should be filled here and not with setText.
void frmManutEntrada::mostraMomento(QLineEdit* data, QLineEdit* hora, const QDateTime& quando)
{
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    // A missing moment is passed as an empty QVariant rather than as one that wraps an invalid
    // QDateTime. The texts below need no test of their own, since toString of an invalid QDateTime
    // is empty.
    const QVariant v = quando.isValid() ? QVariant(quando) : QVariant();
    preenchimento_->preenche(data, v, correcao, quando.toString(QStringLiteral("dd/MM/yyyy")));
    preenchimento_->preenche(hora, v, correcao, quando.toString(QStringLiteral("HH:mm")));
}

void frmManutEntrada::habilita(const QList<QWidget*>& ws, bool sim)
{
    for (QWidget* w : ws)
        w->setEnabled(sim);
}

// Brings the form to the state of the visit whatever it held before: pairs, tags and enabled
// states are reset first, then the activity's own fields are filled. Keep that order, because the
// cases of the switch neither clear nor enable anything.
void frmManutEntrada::preenche(const dados::EntradaParaCorrecao& e)
{
    limpaFalhas();
    tipoTipo_ = e.tipoTipo;
    lblTpCntr->setText(e.tipoCodigo + QStringLiteral(" - ") + e.tipoNome);
    lblTpCntr->setProperty("tag", e.tipoTipo);
    txtCntr->setText(e.numero);
    // The number is shown but cannot be edited: the save and the deletions identify the visit by
    // its id together with numeroCarregado().
    txtCntr->setEnabled(false);
    // Every box of the stored gate-in through the fill place: whole, and a null or blank empties it.
    Preenchimento& f = *preenchimento_;
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    f.preenche(DTPEntrada, e.dataEntrada, correcao);
    // The hour box receives the whole gate-in moment as its value and shows the hour part alone.
    f.preenche(rozHora, e.dataEntrada, correcao, e.dataEntrada.toString(QStringLiteral("HH:mm")));
    f.preenche(txtPlaca, e.placa, correcao);
    f.preenche(txtMotorista, e.motorista, correcao);
    // The tag is the driver id that gravar stores as motoId. Emptying it keeps an id of an earlier
    // filling out of the save; an empty tag reads as 0. This has to come before confereCpf, which
    // is given the same box further down.
    txtMotorista->setProperty("tag", QVariant());
    f.preenche(txtObs, e.obs, correcao);
    lblPlacaCarregada->setText(e.placaOut);
    // Unlinking needs a plate to unlink and a visit that is still open, so the button is off when
    // either is missing.
    cmdDesvincular->setEnabled(!e.placaOut.isEmpty() && e.aberta);
    PreCadastroId_ = e.precadId;
    rozDTPEntrada->clear();
    rozHoraPre->clear();
    // Three cases: no pre-registration (id 0) shows the boxes empty; an id whose row exists shows
    // them with its moment; an id whose row is gone hides them. In the last case they also stay
    // empty, so gravar leaves precadData unset although the id is passed on.
    rozDTPEntrada->setVisible(e.precadId == 0 || e.precadExiste);
    rozHoraPre->setVisible(e.precadId == 0 || e.precadExiste);
    if (e.precadExiste)
        mostraMomento(rozDTPEntrada, rozHoraPre, e.precadData);
    // The rates show two decimals; untouched, the save writes the rate the box was filled from.
    const auto mostraTaxa = [&f](QLineEdit* caixa, const QVariant& v) {
        // A missing rate is held as 0 and shown as a bare 0, not as 0,00. A rate of 12.3456 is
        // held in full while the box reads 12,35.
        f.preenche(caixa, v.isNull() ? QVariant(0.0) : QVariant(v.toDouble()), Preenchimento::Modo::Correcao,
                   v.isNull() ? QStringLiteral("0") : taxa(v));
    };
    // These rates are the starting values. The current estimate's own rates replace them further
    // down when they are greater than zero, so the two steps must stay in this order.
    mostraTaxa(txtHH, e.armHH);
    mostraTaxa(txtHHMaq, e.armHHReef);
    for (auto [data, hora, quando] : {std::tuple{rozEntrada, rozEntHora, e.oficinaEntrada}, std::tuple{rozSaida, rozSaiHora, e.oficinaSaida},
                                      std::tuple{mksDtVistoria, rozHrVistoria, e.vistoria}}) {
        mostraMomento(data, hora, quando);
        // A moment the visit does not have leaves its boxes disabled as well as empty: the form
        // corrects a workshop entry, a workshop exit or an estimate that exists and does not let
        // one be typed in anew.
        data->setEnabled(quando.isValid());
        hora->setEnabled(quando.isValid());
    }
    f.preenche(txtLocal, e.local, correcao);
    f.preenche(txtDoc, e.doc, correcao);
    f.preenche(txtBl, e.bl, correcao);
    // For an off-hire visit the BL box carries the id of the authorisation in its tag. Both the
    // tag and the remembered id are emptied for every visit and set again in the off-hire case
    // alone, so another kind of visit starts with 0 as its offhireId.
    txtBl->setProperty("tag", QVariant());
    offhireCarregado_.clear();
    const bool reefer = e.tipoTipo == QLatin1String("R");
    rozDTPTI->clear();
    // The PTI date is open for type R alone. For other types the box stays empty, and gravar then
    // leaves k.pti unset.
    rozDTPTI->setEnabled(reefer);
    if (reefer && e.pti.isValid()) {
        f.preenche(rozDTPTI, e.pti, correcao, e.pti.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // The activity: its own name as the combo's one entry; the box stays disabled.
    txtAtiv->setText(QString::number(e.atividade));
    // Codes up to kEntradaOffHire are accepted as gate-in activities; gravar tests the same upper
    // bound, and the lower one too.
    confereAtividade(txtAtiv, cboAtividade, [](int a) { return a <= dados::kEntradaOffHire; });
    txtAtiv->setEnabled(false);

    f.preenche(txtRg, e.motoRg, correcao);
    if (!e.motoRg.isEmpty())
        confereCpf(txtRg, txtMotorista);

    // On an off-hire the two captions trade places: the box captioned Leasing is still parArm and
    // still feeds armId, and the one captioned Armador is still parLeasing and feeds leasId. Go by
    // the members, not by the captions, when following a value.
    const bool offHire = e.atividade == dados::kEntradaOffHire;
    Label11->setText(offHire ? QStringLiteral("Leasing") : QStringLiteral("Armador"));
    Label10->setText(offHire ? QStringLiteral("Armador") : QStringLiteral("Leasing"));
    f.preenche(parArm, e.armCode, correcao);
    f.preenche(parTransp, e.transpCode, correcao);
    f.preenche(parDepot, e.depotCode, correcao);
    for (ParCodigoNome* p : {parPorto, parNavio, parTerminal, parCliente, parLeasing})
        p->limpa();
    txtViagem->clear();
    txtBkg->clear();
    // Tag 0 means that no booking id is known; gravar turns the text back into a number.
    txtBkg->setProperty("tag", QStringLiteral("0"));
    const QList<QWidget*> porto{txtPortoOrig, cboPortoOrig}, navio{txtCodNav, cboNavio, txtViagem}, cliente{txtCodCliente, cboCliente},
        terminal{txtTerminal, cboTerminal}, leasing{txtLeasing, cboLeasing};
    // All five groups start enabled and each case switches off those its activity does not use.
    // For a discharge, customer and leasing are closed, which leaves port, vessel with voyage, and
    // terminal open. An activity with no case keeps everything open and empty.
    for (const auto& ws : {porto, navio, cliente, terminal, leasing})
        habilita(ws, true);
    // A blank code leaves the pair as limpa() left it; it is not passed on to the fill.
    auto seTem = [&](ParCodigoNome* p, const QString& codigo) {
        if (!codigo.isEmpty())
            f.preenche(p, codigo, correcao);
    };
    switch (e.atividade) {
    case dados::kEntradaDescarga:
        seTem(parPorto, e.portCode);
        f.preenche(parNavio, e.navCode, correcao);
        f.preenche(txtViagem, e.viagem, correcao);
        seTem(parTerminal, e.termCode);
        habilita(cliente + leasing, false);
        break;
    case dados::kEntradaExportacao:
        f.preenche(parNavio, e.navCode, correcao);
        f.preenche(txtViagem, e.viagem, correcao);
        f.preenche(parCliente, e.clienteCode, correcao);
        if (!e.bkgNumero.isEmpty()) {
            f.preenche(txtBkg, e.bkgNumero, correcao);
            // Any stored id, 0 included, is looked up again; none leaves the tag "0".
            if (e.bkgId)
                confereBooking();
        }
        habilita(terminal + leasing + porto, false);
        break;
    case dados::kEntradaImportacao:
        seTem(parPorto, e.portCode);
        seTem(parNavio, e.navCode);
        f.preenche(txtViagem, e.viagem, correcao);
        seTem(parCliente, e.clienteCode);
        habilita(terminal + leasing, false);
        break;
    case dados::kEntradaTransferencia:
        f.preenche(parTerminal, e.termCode, correcao);
        habilita(porto + navio + cliente + leasing, false);
        break;
    case dados::kEntradaOnHire:
        f.preenche(parLeasing, e.leasCode, correcao);
        habilita(porto + navio + cliente, false);
        break;
    case dados::kEntradaOffHire:
        f.preenche(parLeasing, e.leasCode, correcao);
        // On an off-hire the BL box shows the document of the authorisation instead of a bill of
        // lading. The authorisation's id is kept twice: in the tag, which the save reads and a
        // look-up may change, and in offhireCarregado_, which confereBl goes back to when a typed
        // document is unknown.
        f.preenche(txtBl, e.offhireDoc, correcao);
        offhireCarregado_ = QString::number(e.offhireId);
        txtBl->setProperty("tag", offhireCarregado_);
        habilita(porto + navio + cliente, false);
        break;
    default: break;
    }
    // The booking box is open for an export visit. For the other kinds it was emptied above, with
    // tag 0, so they start without a booking number or id.
    txtBkg->setEnabled(e.atividade == dados::kEntradaExportacao);

    // The current estimate.
    EstimativaId_ = e.estimativaId;
    UltimaRevisao_ = e.ultimaRevisao;
    cboRevisao->clear();
    if (e.temRevisaoAtual) {
        // A rate of the estimate takes over when it is positive. With 45,00 already in the box, an
        // estimate rate of 52.5 shows 52,50, while a null or zero one leaves 45,00. The second
        // rate is replaced for type R alone.
        if (positivo(e.esmtHH))
            mostraTaxa(txtHH, e.esmtHH);
        if (reefer && positivo(e.esmtHHRef))
            mostraTaxa(txtHHMaq, e.esmtHHRef);
        // Each entry shows the revision number and carries the id that came with it. The first is
        // selected, so the combo is without a choice just when there is no revision to offer, a
        // case reprocessa tests.
        for (const auto& [rev, id] : e.revisoes)
            cboRevisao->addItem(QString::number(rev), id);
        cboRevisao->setCurrentIndex(0);
    }
    // The approval boxes start blank on every filling and serve to enter an approval. Left blank,
    // they send nothing, because gravar takes approval data when the date is filled.
    for (QLineEdit* c : {txtVlrAprov, txtAprovPor, txtDocAprov, rozDtAprovacao})
        c->clear();
}

void frmManutEntrada::mudaAtividade()
{
    // A result of 0 means there is no change to apply: the pairs keep both their contents and
    // their enabled state.
    const int nova = novaAtividade(txtAtiv, cboAtividade);
    if (nova == 0)
        return;
    // What each kind of gate-in asks for, cleared and enabled (or disabled) on a change; "kept" leaves
    // the pair as it was.
    enum Efeito { Limpa, Mantem };
    struct Linha {
        Efeito navio, porto, cliente;
        bool navioHab, portoHab, clienteHab, terminalHab, leasingHab;
    };
    // The keys are activity codes, and each row gives what to do with vessel, port and customer,
    // then the enabled state of vessel, port, customer, terminal and leasing. Changing to 3 clears
    // the vessel and keeps port and customer; those three are open, terminal and leasing closed. A
    // code without a row, such as 6, leaves the form untouched.
    static const QHash<int, Linha> tabela{
        {1, {Limpa, Limpa, Limpa, true, true, false, true, false}},
        {2, {Limpa, Limpa, Mantem, true, true, true, false, false}},
        {3, {Limpa, Mantem, Mantem, true, true, true, false, false}},
        {4, {Limpa, Limpa, Limpa, false, false, false, true, false}},
        {5, {Limpa, Limpa, Limpa, false, false, false, true, true}},
    };
    const auto it = tabela.find(nova);
    if (it == tabela.end())
        return;
    const Linha& l = *it;
    // The voyage belongs to the vessel, so it is cleared and enabled together with it.
    if (l.navio == Limpa) {
        parNavio->limpa();
        txtViagem->clear();
    }
    if (l.porto == Limpa)
        parPorto->limpa();
    if (l.cliente == Limpa)
        parCliente->limpa();
    // Terminal and leasing have no effect column because every row clears them. Disabling alone
    // would not do: gravar reads the id of a pair whether or not its boxes are enabled, so a
    // terminal left from the former activity would be saved with the new one.
    parTerminal->limpa();
    parLeasing->limpa();
    habilita({txtCodNav, cboNavio, txtViagem}, l.navioHab);
    habilita({txtPortoOrig, cboPortoOrig}, l.portoHab);
    habilita({txtCodCliente, cboCliente}, l.clienteHab);
    habilita({txtTerminal, cboTerminal}, l.terminalHab);
    habilita({txtLeasing, cboLeasing}, l.leasingHab);
}

void frmManutEntrada::confereBooking()
{
    // Finds the id for the typed booking number and leaves it in the tag for gravar. An emptied
    // box resets the tag to 0, so a number that was removed does not leave its id behind.
    const QString t = normaliza(txtBkg->text());
    if (t.isEmpty()) {
        txtBkg->setProperty("tag", QStringLiteral("0"));
        return;
    }
    // The cleaned number is written back, so the clerk sees the very text that is looked up.
    txtBkg->setText(t);
    try {
        txtBkg->setProperty("tag", QString::number(dados::bookingCanceladoPorNumero(banco(), t)));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmManutEntrada::confereBl()
{
    // In the other activities the box holds an ordinary BL number, which has no authorisation to
    // look for.
    if (txtAtiv->text().trimmed().toInt() != dados::kEntradaOffHire)
        return;
    try {
        // A document no authorisation has keeps the authorisation the visit was loaded with: an id an
        // earlier look-up found belongs to another document and never reaches the save.
        const qint64 id = dados::offHireDaCorrecaoPorDocumento(banco(), normaliza(txtBl->text()));
        // Say the visit was loaded with authorisation 120. A document found as 345 puts 345 in the
        // tag; if the clerk then types an unknown one, the look-up gives no positive id and the
        // tag goes back to 120, not to 345.
        txtBl->setProperty("tag", id > 0 ? QVariant(QString::number(id)) : QVariant(offhireCarregado_));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Checks the box the focus has just left against its neighbours, keeping gate-in day, estimate,
// workshop entry and workshop exit in that order. The estimate and workshop branches record the
// outcome with marcaFalha. Those for the pre-registration and the PTI give a warning alone, and
// gravar tests these moments again before it writes.
void frmManutEntrada::confereDatas(QWidget* caixa)
{
    auto valida = [](const QDateTime& d) { return d.isValid(); };
    // The gate-in counts from the start of its day, so an estimate of the same day passes whatever
    // its hour. With a gate-in on 10/05 at 15:00, an estimate on 10/05 at 09:00 is accepted and
    // one on 09/05 at 23:59 is refused.
    const QDateTime diaEntrada(DTPEntrada->date(), QTime(0, 0));
    if (caixa == mksDtVistoria || caixa == rozHrVistoria) {
        // The cast needs no check, since the pointer has just been compared with these two line
        // edits.
        auto* box = static_cast<QLineEdit*>(caixa);
        if (vazia(box))
            return;
        // On leaving the date, a missing hour is read as now, because the clerk may be about to
        // type it. On leaving the hour box, the hour is known to be filled, and momento refuses
        // one that is no time.
        const QDateTime est = caixa == mksDtVistoria ? momentoOuAgora(mksDtVistoria, rozHrVistoria) : momento(mksDtVistoria, rozHrVistoria);
        if (!valida(est) || diaEntrada > est) {
            aviso(QStringLiteral("Data da Estimativa menor que a data do Gate In !"), QString());
            marcaFalha(true);
            return;
        }
        // The estimate may not come after the workshop entry, if there is one; equal moments pass.
        if (!vazia(rozEntrada) && momento(rozEntrada, rozEntHora) < est) {
            aviso(QStringLiteral("Data da Estimativa maior que a data da Entrada na Oficina !"), QString());
            marcaFalha(true);
            return;
        }
        marcaFalha(false);
    } else if (caixa == rozEntrada) {
        if (vazia(rozEntrada))
            return;
        const QDateTime ent = momentoOuAgora(rozEntrada, rozEntHora);
        // The mirror of the test in the estimate branch, seen from the workshop entry. Without an
        // estimate the entry needs only to be a real date.
        const bool falhou = !valida(ent) || (!vazia(mksDtVistoria) && momento(mksDtVistoria, rozHrVistoria) > ent);
        if (falhou)
            aviso(QStringLiteral("Data e menor que a Data da Estimativa !"), QString());
        marcaFalha(falhou);
    } else if (caixa == rozSaida) {
        if (vazia(rozSaida))
            return;
        // An exit has nothing to be compared with until the entry is known, so the missing entry
        // is reported first.
        if (vazia(rozEntrada)) {
            aviso(QStringLiteral("Por favor informar a Data de Entrada !"), QString());
            marcaFalha(true);
            return;
        }
        const QDateTime sai = momentoOuAgora(rozSaida, rozSaiHora);
        const bool falhou = !valida(sai) || momento(rozEntrada, rozEntHora) > sai;
        if (falhou)
            aviso(QStringLiteral("Data da Saida e menor que a Entrada !"), QString());
        marcaFalha(falhou);
    } else if (caixa == rozEntHora || caixa == rozSaiHora) {
        auto* box = static_cast<QLineEdit*>(caixa);
        if (vazia(box))
            return;
        // Here the text has just to be a time, so 25:10 is refused; the order of the moments is
        // tested in the branches of the date boxes.
        const bool falhou = !horaDe(box).isValid();
        if (falhou)
            aviso(QStringLiteral("Horário Invalido !"), QString());
        marcaFalha(falhou);
    } else if (caixa == rozDTPEntrada) {
        if (!dataDe(rozDTPEntrada).isValid()) {
            aviso(QStringLiteral("Data Invalida !"));
            rozDTPEntrada->setFocus();
        }
    } else if (caixa == rozHoraPre) {
        if (!horaDe(rozHoraPre).isValid())
            aviso(QStringLiteral("Hora invalida !"));
    } else if (caixa == rozDTPTI) {
        // A blank PTI date is allowed; a filled one must be a real day, otherwise the focus goes
        // back to the box.
        if (!vazia(rozDTPTI) && !dataDe(rozDTPTI).isValid()) {
            aviso(QStringLiteral("Data do PTI Invalida !"));
            rozDTPTI->setFocus();
        }
    }
}

void frmManutEntrada::gravar()
{
    // The check fills k and the write reads it, both through references to this local. The whole
    // chain therefore has to run inside executa(), before gravar returns. When the check returns
    // false, nothing is written.
    dados::CorrecaoEntrada k;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            // A visit deleted or renumbered elsewhere is told first, in its own words (its
            // pre-registration may be gone with it); the save's transaction checks it again.
            if (!dados::visitaAindaExiste(banco(), crunId(), numeroCarregado())) {
                aviso(dados::kVisitaCorrigidaNaoExiste);
                return false;
            }
            // With no valid choice in the combo the code falls outside the range and the save
            // stops here, before the tests below that depend on the activity.
            k.atividade = atividadeEscolhida(cboAtividade);
            if (k.atividade < dados::kEntradaDescarga || k.atividade > dados::kEntradaOffHire) {
                aviso(QStringLiteral("Fvr escolher a Movimentação !"));
                return false;
            }
            const QString placa = txtPlaca->text();
            if (placa.trimmed().isEmpty() || !ValidaPlaca(placa)) {
                aviso(QStringLiteral("Placa Invalida !"));
                txtPlaca->setFocus();
                return false;
            }
            const int a = k.atividade;
            auto navioViagem = [&] {
                // The comma expression shows the message and then yields false, so the warning can
                // sit inside the condition. The && stops at the first missing field: without a
                // vessel, the voyage is not asked about.
                return exigido(parNavio, QStringLiteral("Fvr digitar o Navio !"))
                       && (!txtViagem->text().isEmpty() || (aviso(QStringLiteral("Fvr digitar a Viagem !")), false));
            };
            // Each activity demands its own fields, and their order in the && chain is the order
            // in which the clerk is told. A visit of kind 3 without customer and port hears about
            // the customer first. Code 6 has no branch here: its leasing is asked for after the
            // moment has been checked.
            bool ok = true;
            if (a == 1)
                ok = exigido(parPorto, QStringLiteral("Fvr digitar o Porto de Origem !")) && navioViagem()
                     && exigido(parTerminal, QStringLiteral("Fvr digitar o Terminal !"));
            else if (a == 2)
                ok = navioViagem() && exigido(parCliente, QStringLiteral("Fvr digitar o Cliente !"));
            else if (a == 3)
                ok = navioViagem() && exigido(parCliente, QStringLiteral("Fvr digitar o Cliente !"))
                     && exigido(parPorto, QStringLiteral("Fvr digitar o Porto de Origem !"));
            else if (a == 4)
                ok = exigido(parTerminal, QStringLiteral("Fvr digitar o Terminal !"));
            else if (a == 5)
                ok = exigido(parLeasing, QStringLiteral("Fvr digitar a Leasing !"));
            if (!ok)
                return false;
            // Reads the gate-in day and hour and puts the result in k.dataEntrada, the last
            // argument. The messages cover an hour that is no time, a moment in the future, and
            // one that comes too early for the pre-registration.
            if (!confereMomento({.data = DTPEntrada,
                                 .hora = rozHora,
                                 .horaInvalida = QStringLiteral("Horário Invalido !"),
                                 .futuro = QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !"),
                                 .antesDoPreCadastro = QStringLiteral("Data/Hora da Entrada e menor que a Data/Hora do Pre-Cadastro !"),
                                 .precadId = PreCadastroId_,
                                 .depoisDoPreCadastro = ValidaDataPreCadRecebEstrita},
                                k.dataEntrada))
                return false;
            // The ids the visit must keep naming (the form lets them be emptied by an unknown code): asked
            // for where the write of the visit would fail without them, after the moment's checks.
            if (!exigido(parTransp, QStringLiteral("Fvr digitar a Transportadora !")) || !exigido(parDepot, QStringLiteral("Fvr digitar o Depósito !"))
                || !exigido(parArm, QStringLiteral("Fvr digitar o Armador !")) || (a == 6 && !exigido(parLeasing, QStringLiteral("Fvr digitar a Leasing !"))))
                return false;
            // Date boxes that hold something must hold a real moment, their hour included (a blank hour
            // never stands for midnight): nothing is written otherwise.
            for (auto [d, h] : {std::pair{rozEntrada, rozEntHora}, std::pair{rozSaida, rozSaiHora}, std::pair{mksDtVistoria, rozHrVistoria}})
                if (!vazia(d) && (vazia(h) || !momento(d, h).isValid())) {
                    aviso(QStringLiteral("Data Invalida !"));
                    d->setFocus();
                    return false;
                }
            // These two dates have no hour box, so the day alone is tested.
            if ((!vazia(rozDtAprovacao) && !dataDe(rozDtAprovacao).isValid()) || (!vazia(rozDTPTI) && !dataDe(rozDTPTI).isValid())) {
                aviso(QStringLiteral("Data Invalida !"));
                return false;
            }
            // An approval date carries its approved value.
            bool valorAprovadoOk = true;
            // Read ahead of the test because the value is used again when k is filled. A blank box
            // also sets the flag to false, which matters only when an approval date is given:
            // without a date, a blank value passes.
            const double valorAprovado = numeroDe(txtVlrAprov->text(), &valorAprovadoOk);
            if (!vazia(rozDtAprovacao) && !valorAprovadoOk) {
                aviso(QStringLiteral("Por favor informe um número válido em Vlr. Aprov. !"));
                txtVlrAprov->setFocus();
                return false;
            }
            // The labour rates: an empty box is 0; a text that is no number is refused.
            for (auto [caixa, rotulo, valor] : {std::tuple{txtHH, "Vl. HH Est", &k.hh}, std::tuple{txtHHMaq, "Vl. HH Maq", &k.hhMaq}}) {
                // Starts as true because an untouched or empty box has nothing to parse; numeroDe
                // alone can make it false. An untouched box gives the rate it was filled with, so
                // 12.3456 shown as 12,35 is saved as 12.3456, while a retyped 12,35 is saved as
                // 12.35.
                bool ok = true;
                *valor = preenchimento_->intocada(caixa) ? preenchimento_->valor(caixa, {}).toDouble()
                         : vazia(caixa)                  ? 0
                                                         : numeroDe(caixa->text(), &ok);
                if (!ok) {
                    aviso(QStringLiteral("Por favor informe um número válido em %1 !").arg(QLatin1String(rotulo)));
                    caixa->setFocus();
                    return false;
                }
            }
            // The pre-registration's moment must be one before anything is written.
            if (PreCadastroId_ > 0 && !vazia(rozDTPEntrada) && !vazia(rozHoraPre)) {
                // Set when the visit has a pre-registration and both boxes are filled; in any
                // other case precadData stays invalid. The hour text is tested separately from the
                // combined moment.
                k.precadData = momentoDe(rozDTPEntrada, rozHoraPre);
                if (!k.precadData.isValid() || !horaDe(rozHoraPre).isValid()) {
                    aviso(QStringLiteral("Data Invalida !"));
                    rozDTPEntrada->setFocus();
                    return false;
                }
            }
            // All refusals are above this point; from here on k is just filled. A new check
            // belongs before it, so that the clerk is stopped before any value is collected.
            k.crunId = crunId();
            k.numero = numeroCarregado();
            k.placa = normaliza(guardadoOuLido(txtPlaca, txtPlaca->text()));
            k.motorista = normaliza(guardadoOuLido(txtMotorista, txtMotorista->text()));
            k.obs = normaliza(guardadoOuLido(txtObs, txtObs->toPlainText()));
            k.transpId = parTransp->id().toLongLong();
            k.depotId = parDepot->id().toLongLong();
            k.armId = parArm->id().toLongLong();
            // An empty tag converts to 0, which is what is passed when no driver id was left on
            // the box.
            k.motoId = txtMotorista->property("tag").toLongLong();
            k.local = normaliza(guardadoOuLido(txtLocal, txtLocal->text()));
            // The PTI moment keeps its stored hour while the box shows its day; a typed day is that day.
            if (!vazia(rozDTPTI)) {
                // With a stored PTI of 12/04 at 08:30 the box shows 12/04. Left alone, it gives
                // back 08:30; typed over with 13/04, it gives 13/04 at 00:00.
                k.pti = preenchimento_->valor(rozDTPTI, QDateTime(dataDe(rozDTPTI), QTime(0, 0))).toDateTime();
            }
            k.bl = normaliza(guardadoOuLido(txtBl, txtBl->text()));
            // Only an empty box is no request; one of blanks is stored cleaned, as the empty text.
            k.doc = txtDoc->text().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(normaliza(guardadoOuLido(txtDoc, txtDoc->text())));
            k.viagem = normaliza(guardadoOuLido(txtViagem, txtViagem->text()));
            // Tells a pair with no choice from one with an id, so an activity that does not use a
            // port sends no port rather than 0. Carrier, depot and owner are read directly above,
            // because exigido has already insisted on them.
            auto id = [](ParCodigoNome* p) { return p->temEscolha() ? std::optional<qint64>(p->id().toLongLong()) : std::nullopt; };
            k.portId = id(parPorto);
            k.navId = id(parNavio);
            k.clienteId = id(parCliente);
            k.termId = id(parTerminal);
            k.leasId = id(parLeasing);
            k.bkgNumero = normaliza(txtBkg->text());
            // Both ids come from the tags set by preenche or by the look-ups on leaving the boxes;
            // nothing is looked up during the save. The text 0 and an empty tag both convert to 0.
            k.bkgId = txtBkg->property("tag").toLongLong();
            k.offhireId = txtBl->property("tag").toLongLong();
            // A blank date leaves the moment invalid in k. A filled one is known to have a real
            // hour, since the loop further up refused anything else.
            if (!vazia(rozEntrada))
                k.oficinaEntrada = momentoDe(rozEntrada, rozEntHora);
            if (!vazia(rozSaida))
                k.oficinaSaida = momentoDe(rozSaida, rozSaiHora);
            if (!vazia(mksDtVistoria))
                k.vistoria = momentoDe(mksDtVistoria, rozHrVistoria);
            k.estimativaId = EstimativaId_;
            k.ultimaRevisao = UltimaRevisao_;
            // The approval travels as a whole and hangs on its date: value, document and name
            // typed without a date are not passed on.
            if (!vazia(rozDtAprovacao)) {
                k.aprovacao = dataDe(rozDtAprovacao);
                k.valorAprovado = valorAprovado;
                k.docAprovacao = txtDocAprov->text();
                k.aprovadoPor = txtAprovPor->text();
            }
            k.precadId = PreCadastroId_;
            k.usuario = sessao().UsuarioLogin;
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaCorrecaoEntrada(c, k); })
        .depois([this] {
            // The list of visits is refreshed before the form closes; closing comes last, since
            // this is not used after it.
            atualizaListaDeVisitas();
            fechaFormulario(this);
        })
        .executa();
}

// Turns the button into a question, the stamp columns to handle and the boxes to empty, then
// leaves the work to reprocessaEdi. A pointer that matches no button ends in the final else
// without asking or writing.
void frmManutEntrada::reprocessa(QPushButton* b)
{
    using dados::CarimboEdi;
    // This local hides the function of the same name, which is why the calls in this method are
    // written qv::pergunta.
    QString pergunta;
    QList<CarimboEdi> carimbos;
    QList<QLineEdit*> caixas;
    QString rotinaLog;
    if (b == cmdReprocEDI) {
        pergunta = QStringLiteral(" Deseja reprocessar o EDI de Gate In ? ");
        carimbos = {CarimboEdi{QStringLiteral("DATA_IN_ATUA")}};
        caixas = {txtEdiProcessado};
    } else if (b == cmdReprocEDIVist_Avariado) {
        pergunta = QStringLiteral(" Deseja reprocessar o EDI de Avariados ? ");
        carimbos = {CarimboEdi{QStringLiteral("DATA_AVA_ATUA")}};
        caixas = {txtEdiProcessadoVist_Avariado};
    } else if (b == cmdEstimativaEDI) {
        pergunta = QStringLiteral(" Deseja reprocessar o EDI de Estimativa Avariada ? ");
        carimbos = {CarimboEdi{QStringLiteral("DATA_EST_ATUA")}};
        caixas = {txtEdiProcessadoEst};
    } else if (b == cmdEstimativaEDIOK) {
        pergunta = QStringLiteral(" Deseja reprocessar o EDI de Estimativa OK ? ");
        carimbos = {CarimboEdi{QStringLiteral("DATA_VIST_OK_ATUA")}};
        caixas = {txtEdiProcessadoOk};
    } else if (b == cmdReprocEDIAutorizados) {
        pergunta = QStringLiteral(" Deseja reprocessar o EDI de Autorização ? ");
        carimbos = {CarimboEdi{QStringLiteral("DATA_AUT_ATUA")}};
        caixas = {txtEdiProcessadoAutorizado};
    } else if (b == cmdReprocEDIOficina) {
        pergunta = QStringLiteral(" Deseja reprocessar o EDI de Reparado ? ");
        // The stamp of the repaired message is handled every time; those for the start and the end
        // of the repair join it when the workshop entry or exit is shown.
        carimbos = {CarimboEdi{QStringLiteral("DATA_REP_ATUA")}};
        if (!vazia(rozEntrada))
            carimbos << CarimboEdi{QStringLiteral("DATA_REP_INIC")};
        if (!vazia(rozSaida))
            carimbos << CarimboEdi{QStringLiteral("DATA_REP_FIM"), 2};
        caixas = {txtEdiProcessadoRep, txtInicRep, txtFimRep};
    } else if (b == cmdPTIOK || b == cmdPTIDM) {
        QLineEdit* caixa = b == cmdPTIOK ? txtEDIPTI : txtEDIPTIDM;
        // Without a processed stamp in its box there is nothing to send again, so the PTI buttons
        // stop here silently, before the question.
        if (caixa->text().trimmed().isEmpty())
            return;
        const bool ok = b == cmdPTIOK;
        pergunta = ok ? QStringLiteral(" Deseja reprocessar o EDI de PTI OK ? ") : QStringLiteral(" Deseja reprocessar o EDI de PTI DM ? ");
        carimbos = {CarimboEdi{ok ? QStringLiteral("DATA_PTI_OK_ATUA") : QStringLiteral("DATA_PTI_DM_ATUA")}};
        caixas = {caixa};
        // Only the two PTI buttons name a log routine. For the others the text stays empty and the
        // log step below writes nothing.
        rotinaLog = ok ? QStringLiteral("EDI(Estimativa PTI-OK) - Talvik") : QStringLiteral("EDI(Estimativa PTI-DM) - Talvik");
    } else {
        return;
    }
    if (b == cmdEstimativaEDI) {
        // The revision is asked for after the question, as the clerk expects it.
        if (!qv::pergunta(pergunta))
            return;
        // A visit without a current revision has an empty combo and an index of -1, so it is
        // stopped here.
        if (cboRevisao->currentIndex() < 0) {
            aviso(QStringLiteral("Por favor selecinar a Revisão !"));
            return;
        }
        // The clerk has already agreed, so an empty text is passed on and the same question is not
        // handed over a second time.
        pergunta.clear();
    }
    const QString numero = txtCntr->text();
    const QString usuario = sessao().UsuarioLogin;
    // Writes on the connection it is given rather than one of its own, so the log row goes with
    // the work done there. Number and user are read beforehand and captured by reference, which
    // holds because the call below is made while they still exist.
    auto log = [&](db::Connection& c) {
        if (!rotinaLog.isEmpty())
            dados::insereLog(c, {numero, rotinaLog, QStringLiteral("Alteracao"), usuario, QStringLiteral("Manut.Entrada")});
    };
    const bool feito = reprocessaEdi(pergunta, carimbos, log);
    // The stamps vanish from the page without a reload, and only once reprocessaEdi reports
    // success; otherwise the boxes keep showing them.
    if (feito)
        for (QLineEdit* c : caixas)
            c->clear();
}

void frmManutEntrada::desvincular()
{
    if (!qv::pergunta(QStringLiteral("Deseja disvincular a Placa do Carregamento ? ")))
        return;
    const QString numero = numeroCarregado();
    // The boxes keep what they show (corrections typed and not saved included).
    gravaNaVisita([&](db::Connection& c) { dados::desvinculaPlacaCarregamento(c, crunId(), numero); });
}

void frmManutEntrada::excluiAutorizacao()
{
    // An authorisation cannot be removed while the page shows a complete workshop entry or exit,
    // date and hour together. The passage has to go first: excluiOficina empties those four boxes,
    // and after that this test lets the clerk through.
    if (!vazia(rozEntrada) && !vazia(rozEntHora)) {
        aviso(QStringLiteral("Unidade com Entrada na Oficina !"));
        return;
    }
    if (!vazia(rozSaida) && !vazia(rozSaiHora)) {
        aviso(QStringLiteral("Unidade com Saida na Oficina !"));
        return;
    }
    if (!qv::pergunta(QStringLiteral(" Deseja excluir a Autorização de Reparo ? ")))
        return;
    // Without an estimate there is no authorisation to delete, so nothing is written even after a
    // yes.
    if (EstimativaId_ == 0)
        return;
    const QString numero = numeroCarregado();
    const qint64 esmt = EstimativaId_;
    const QString usuario = sessao().UsuarioLogin;
    gravaNaVisita([&](db::Connection& c) { dados::excluiAutorizacaoReparo(c, crunId(), numero, esmt, usuario); });
}

void frmManutEntrada::excluiOficina()
{
    // Refuses when entry date and hour are both blank; either one filled is enough to go on.
    if (vazia(rozEntrada) && vazia(rozEntHora)) {
        aviso(QStringLiteral("Unidade sem Entrada na Oficina !"));
        return;
    }
    if (!qv::pergunta(QStringLiteral(" Deseja excluir a Passagem na Oficina ? ")))
        return;
    const bool aprovada = !vazia(rozDtAprovacao);
    // Taken from the boxes as they stand before the write: they tell whether the start and the end
    // of the repair show an EDI stamp. Since reprocessa empties these boxes, a repair message
    // already set to be sent again counts as not stamped.
    const bool inicio = !txtInicRep->text().trimmed().isEmpty();
    const bool fim = !txtFimRep->text().trimmed().isEmpty();
    const QString numero = numeroCarregado();
    const QString usuario = sessao().UsuarioLogin;
    // Only the workshop's boxes are emptied, so a later Gravar does not write the passage back; every
    // other box keeps what it shows.
    if (gravaNaVisita([&](db::Connection& c) { dados::excluiPassagemOficina(c, crunId(), numero, aprovada, inicio, fim, usuario); }))
        for (QLineEdit* caixa : {rozEntrada, rozEntHora, rozSaida, rozSaiHora})
            caixa->clear();
}

}  // namespace qv::manutencao
