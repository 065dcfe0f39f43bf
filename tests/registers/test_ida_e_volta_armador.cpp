// The shipping-line form and the editors of its own tables through the round trip of a stored row
// (tests/support/IdaEVolta.h): the line itself, a handling band and a transport value.

#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "platform/seguranca/Credenciais.h"
#include "registers/GradeLista.h"
#include "registers/ModeloNavegacao.h"
#include "registers/frmArmador.h"
#include "registers/frmRepCalc.h"
#include "registers/frmReparo.h"
#include "registers/frmTranspArm.h"
#include "registers/frmZIRArmadorInOut.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <optional>

namespace qv::test {
namespace {

class IdaEVoltaArmador : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("TESTE");
        // The depots' workstations: a comma before the decimals, points between thousands.
        local_.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
        seguranca::defineChaveCredenciais(*seguranca::chaveDoTexto(seguranca::novaChave()));
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        seguranca::defineChaveCredenciais({});
    }
    std::optional<LocalDaEstacao> local_;
};

qint64 insereArm(db::Connection& c, const QString& sql, const QVariantList& ps = {})
{
    return c.scalar(sql, ps).toLongLong();
}

// Two lines: A with values at the edges (decimals with thousands, a telephone at its box's length, a
// percentage left null, a code kept when its box is left empty), B with other values.
LinhasIdaEVolta semeiaArmadores(ContextoIdaEVolta& x)
{
    const QString sql = QStringLiteral(
        "INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_UND, ARM_MOEDA_ARM, ARM_LACRE_QTD, ARM_EMAIL, ARM_FRANQUIA, "
        "ARM_FRANQUIA_REF, ARM_VLR_ARM_20, ARM_FOTOS, ARM_TERMO_DOC, ARM_ARM_LIVRE, ARM_LUMPSUM_LIMITE, ARM_TEL, ARM_FQ_TP_DRY, "
        "ARM_HANDLING, ARM_PER_HH, ARM_DEPOTCODE, ARM_CODER) VALUES (?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "RETURNING ARM_ID");
    LinhasIdaEVolta l;
    l.a = insereArm(x.c, sql,
                    {QStringLiteral("MSC"), QStringLiteral("MSC MEDITERRANEAN SHIPPING"), QStringLiteral("T"), QStringLiteral("CM"),
                     QStringLiteral("USD"), 10, QStringLiteral("OPS@MSC.COM"), 1234.5, 0.25, 10, QStringLiteral("T"), QStringLiteral("T"), 7,
                     1500.75, QStringLiteral("(13)3333-4444"), 0.5, 99.99,
                     QVariant(QMetaType::fromType<double>()), QStringLiteral("DPT"), QVariant(QMetaType::fromType<QString>())});
    l.b = insereArm(x.c, sql,
                    {QStringLiteral("MAE"), QStringLiteral("MAERSK"), QVariant(QMetaType::fromType<QString>()), QStringLiteral("IN"),
                     QStringLiteral("EUR"), 30, QStringLiteral("MAE@MAE"), 5, 6, 7, QStringLiteral("F"), QVariant(QMetaType::fromType<QString>()),
                     9, 8, QStringLiteral("1"), 4.5, 3, 12.5, QStringLiteral("MDP"), QStringLiteral("CDR")});
    return l;
}

const QString kLinhaDoEditor = QStringLiteral("MSC");

// The line's edit form, opened from the browse form when it is not open yet.
reg::frmZIRArmador* edicaoDaLinha(ContextoIdaEVolta& x, QWidget* tela)
{
    auto* nav = qobject_cast<reg::frmArmador*>(tela);
    if (auto* e = qobject_cast<reg::frmZIRArmador*>(nav->edicao()))
        return e;
    const qint64 id = x.c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?"), {kLinhaDoEditor}).toLongLong();
    nav->recarrega();
    const int linha = nav->modelo()->posicaoDoId(id);
    if (linha < 0)
        return nullptr;
    nav->grade()->setCurrentIndex(nav->modelo()->index(linha, 1));
    foca(nav, nav->grade()->objectName());
    clica(nav, QStringLiteral("cmdAlterar"));
    auto* e = qobject_cast<reg::frmZIRArmador*>(nav->edicao());
    if (e)
        mostra(e);
    return e;
}

template <class Editor>
Editor* editorAberto()
{
    processa();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<Editor*>(w); f && f->isVisible()) {
            mostra(f);
            return f;
        }
    return nullptr;
}

// A row of one of the line's lists opened with that list's Alterar: the list on its tab, the row made
// current, the button pressed (the editor shown before is closed with Sair first).
template <class Editor>
std::function<QWidget*(ContextoIdaEVolta&, QWidget*, qint64, QWidget*)> alteraNaLista(int aba, int abaInterna, QString campoId,
                                                                                      reg::GradeLista* (reg::frmZIRArmador::*lista)() const,
                                                                                      QString botao)
{
    return [=](ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior) -> QWidget* {
        if (anterior)
            clica(anterior, QStringLiteral("cmdSair"));
        processa();
        reg::frmZIRArmador* e = edicaoDaLinha(x, tela);
        if (!e)
            return nullptr;
        acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(aba);
        acha<QTabWidget>(e, QStringLiteral("SSTab2"))->setCurrentIndex(abaInterna);
        processa();
        if (!(e->*lista)()->vaiParaValor(campoId, id))
            return nullptr;
        clica(e, botao);
        return editorAberto<Editor>();
    };
}

void fechaArmador(QWidget* tela, QWidget* editor)
{
    auto* nav = qobject_cast<reg::frmArmador*>(tela);
    if (editor && nav && editor != nav->edicao())
        delete editor;
    if (nav)
        delete nav->edicao();
    delete tela;
}

// Amounts that the form reads as "0" put in front of the text, in the workstation's format: a sign
// is no number there.
std::function<QVariant(const QString&)> valorDoArmador(QVariant vazio)
{
    return [=](const QString& t) -> QVariant {
        if (t == QStringLiteral("2.25") || t == QStringLiteral("2,25"))
            return 2.25;
        if (t == QStringLiteral("1.000,5"))
            return 1000.5;
        // An exponent reads, outer blanks are read away; doubled or misplaced separators and a
        // trailing sign make no number.
        if (t == QStringLiteral("1e3"))
            return 1000.0;
        if (t == QStringLiteral(" 5 "))
            return 5.0;
        if (t.trimmed().isEmpty())
            return vazio;
        return {};
    };
}

const QStringList kValoresDigitados = QStringList{QStringLiteral("2.25"), QStringLiteral("2,25"), QStringLiteral("1.000,5"),
                                                QStringLiteral("-5"), QStringLiteral("abc")} +
                                    kNumerosAmpliados;
// The round trip's number texts and the wider ones.
const QStringList kNumerosArmador = kNumerosDigitados + kNumerosAmpliados;

// A band's hour, kept as "HH:MM:SS" text.
bool mesmaHoraDaFaixa(const QVariant& guardado, const QVariant& esperado)
{
    return guardado.toString().trimmed() == esperado.toString();
}

void digitaHoraDaFaixa(QWidget* editor, const QString& caixa, const QString& texto)
{
    auto* c = acha<QLineEdit>(editor, caixa);
    foca(editor, caixa);
    c->selectAll();
    c->del();
    c->setText(texto);
    tecla(editor, caixa, Qt::Key_Tab);
}

// A masked date box takes the digits alone, typed over what it shows.
void digitaDataMascarada(QWidget* editor, const QString& caixa, const QString& texto)
{
    auto* c = acha<QLineEdit>(editor, caixa);
    foca(editor, caixa);
    c->selectAll();
    c->del();
    digita(editor, caixa, QString(texto).remove(QLatin1Char('/')));
    tecla(editor, caixa, Qt::Key_Tab);
}

// The wider dates in a masked date box: a day that does not exist is refused with a message.
CaixaDigitada dataAmpliada(const QString& caixa, const QString& coluna)
{
    return {.caixa = caixa, .coluna = coluna, .tipo = CaixaDigitada::Tipo::Data, .esperado = diaDigitado,
            .digita = [caixa](QWidget* e, const QString& t) { digitaDataMascarada(e, caixa, t); }, .textos = kDatasAmpliadas};
}

// What reaches a box whose keys let only digits, ",", "-" and "." in: letters and blanks are dropped.
QString peloFiltroNumerico(const QString& t)
{
    QString r;
    for (const QChar ch : t)
        if (ch.isDigit() || ch == QLatin1Char(',') || ch == QLatin1Char('-') || ch == QLatin1Char('.'))
            r += ch;
    return r;
}

// A number box behind that key filter: "1e3" arrives as "13", " 5 " as "5", "abc" and blanks as an
// empty box (`vazio`: what the save stores then, or a null QVariant where it asks for the box); a box of
// `limite` characters keeps the first ones typed ("1.000,5" in five is "1.000", a thousand). A count
// (`inteiro`) refuses a fraction, an amount reads as the unfiltered boxes do.
std::function<QVariant(const QString&)> filtradoDoArmador(QVariant vazio, bool inteiro, int limite = 0)
{
    return [=](const QString& t) -> QVariant {
        QString n = peloFiltroNumerico(t);
        if (limite > 0)
            n = n.left(limite);
        if (n.isEmpty())
            return vazio;
        if (n == QLatin1String("13") || n == QLatin1String("5"))
            return n.toDouble();
        if (n == QLatin1String("1.000"))
            return 1000.0;
        return inteiro ? QVariant() : valorDoArmador(vazio)(n);
    };
}

// Brings every tab that holds `w` to the front, so it can be clicked.
void mostraAbaDe(QWidget* w)
{
    for (QWidget* a = w; a; a = a->parentWidget())
        for (QWidget* t = a->parentWidget(); t; t = t->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(t); abas && abas->indexOf(a) >= 0)
                abas->setCurrentWidget(a);
    processa();
}

// The TP process's two values are read only while it is ticked: ticked first, then typed.
void digitaComTp(QWidget* e, const QString& caixa, const QString& t)
{
    auto* tp = acha<QCheckBox>(e, QStringLiteral("chkRepTp"));
    mostraAbaDe(tp);
    // The box's own click, as a clerk's ticks it.
    if (!tp->isChecked())
        tp->click();
    processa();
    digita(e, caixa, t);
    tecla(e, caixa, Qt::Key_Tab);
}

// The masked update dates: a day that does not exist is refused; an empty box writes nothing (row A
// holds none).
CaixaDigitada dataDeAtualizacao(const QString& caixa, const QString& coluna)
{
    return {.caixa = caixa, .coluna = coluna, .tipo = CaixaDigitada::Tipo::Data,
            .esperado = [](const QString& t) { return t.isEmpty() ? nuloGuardado() : diaDigitado(t); },
            .digita = [caixa](QWidget* e, const QString& t) { digitaDataMascarada(e, caixa, t); },
            .textos = kDatasDigitadas + kDatasAmpliadas,
            .compara = comparaNuloOuDia};
}

// Every number, date and hour box the line's save reads, by its rule.
QList<CaixaDigitada> caixasDoArmador()
{
    QList<CaixaDigitada> r;
    auto numero = [&r](const char* caixa, const char* coluna, std::function<QVariant(const QString&)> esperado,
                       std::function<void(QWidget*, const QString&)> digitaNaCaixa = {},
                       std::function<bool(const QVariant&, const QVariant&)> compara = {}) {
        r << CaixaDigitada{.caixa = QString::fromLatin1(caixa), .coluna = QString::fromLatin1(coluna), .esperado = std::move(esperado),
                           .digita = std::move(digitaNaCaixa), .textos = kValoresDigitados, .compara = std::move(compara)};
    };
    // The TP process's values are read from the line itself (the round trip leaves the process off).
    auto doArmador = [](const char* coluna) {
        return [c = QString::fromLatin1(coluna)](db::Connection& x, qint64 a) {
            return x.scalar(QStringLiteral("SELECT %1 FROM ARMADOR WHERE ARM_ID = ?").arg(c), {a});
        };
    };
    // Amounts without a key filter: an empty box stores 0, four of them null.
    for (auto [caixa, coluna] :
         {std::pair{"txtFranq", "ARM_FRANQUIA"}, std::pair{"txtFranquiaRef", "ARM_FRANQUIA_REF"}, std::pair{"txtFranquiaTP", "ARM_FRANQUIA_TP"},
          std::pair{"txtVlrArm20", "ARM_VLR_ARM_20"}, std::pair{"txtVlrArm40", "ARM_VLR_ARM_40"}, std::pair{"txtVlrLumpSum", "ARM_LUMPSUM_LIMITE"},
          std::pair{"txtVlrLumpSum20", "ARM_LUMPSUM_20"}, std::pair{"txtVlrLumpSum40", "ARM_LUMPSUM_40"},
          std::pair{"txtVlrHandling", "ARM_HANDLING"}, std::pair{"txtHH", "ARM_HH"}, std::pair{"txtHHReef", "ARM_HH_REEF"},
          std::pair{"txtTransp20", "ARM_TRASP_20"}, std::pair{"txtTransp40", "ARM_TRASP_40"}, std::pair{"txtVlPti", "ARM_PTI"},
          std::pair{"txtVlShortPti", "ARM_PTI_SHORT"}, std::pair{"txtVlCancelExp", "ARM_CANCEL_EXP"}})
        numero(caixa, coluna, valorDoArmador(0.0));
    for (auto [caixa, coluna] : {std::pair{"txtFqDry", "ARM_FQ_TP_DRY"}, std::pair{"txtFqRef", "ARM_FQ_TP_REF"},
                                 std::pair{"txtPercHH", "ARM_PER_HH"}, std::pair{"txtPerRep", "ARM_PER_REP"}})
        numero(caixa, coluna, valorDoArmador(QVariant(QMetaType::fromType<double>())));
    // Whole counts behind the key filter: an empty box stores 0; the seal size is asked for. (The
    // reservation days are a lessor's: a shipping line, as row A, has their boxes disabled.)
    for (auto [caixa, coluna] : {std::pair{"txtArmLivre", "ARM_ARM_LIVRE"}, std::pair{"txtPeriodos", "ARM_DIAS_PERIODO"}})
        numero(caixa, coluna, filtradoDoArmador(0, true));
    numero("txtNdiasPTI", "ARM_TEMPO_PTI", filtradoDoArmador(0, true, 5));
    numero("txtTamLacre", "ARM_LACRE_QTD", filtradoDoArmador(QVariant(), true, 5));
    // The TP process's labour rate ("0" in front, empty is 0) and its percentage (empty is null).
    numero("txtVlrHHImp", "ARM_HH_TP", filtradoDoArmador(0.0, false),
           [](QWidget* e, const QString& t) { digitaComTp(e, QStringLiteral("txtVlrHHImp"), t); });
    r.last().leGuardado = doArmador("ARM_HH_TP");
    numero("txtVlrPercTp", "ARM_PERCEN_TP", filtradoDoArmador(nuloGuardado(), false, 5),
           [](QWidget* e, const QString& t) { digitaComTp(e, QStringLiteral("txtVlrPercTp"), t); }, comparaNuloOuNumero);
    r.last().leGuardado = doArmador("ARM_PERCEN_TP");
    r << dataAmpliada(QStringLiteral("rozDtAtuaTabela"), QStringLiteral("ARM_DT_ATUA_TABELA"));
    r.last().textos += kDatasDigitadas.mid(0, 2);
    r << dataDeAtualizacao(QStringLiteral("rozDTAtual"), QStringLiteral("ARM_DT_ATUALREP"))
      << dataDeAtualizacao(QStringLiteral("rozDTFat"), QStringLiteral("ARM_DT_ATUALFAT"));
    // The TP process's free hour, kept as its text: an hour past the day's end or minutes past the
    // hour's are refused ("Hora invalida !"); the empty mask stores null.
    r << CaixaDigitada{.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("ARM_TP_HR_PRE"), .tipo = CaixaDigitada::Tipo::Hora,
                       .esperado = [](const QString& t) -> QVariant {
                           if (t.isEmpty())
                               return nuloGuardado();
                           return t == QStringLiteral("23:59") || t == QStringLiteral("08:15") ? QVariant(t) : QVariant();
                       },
                       .digita = [](QWidget* e, const QString& t) { digitaHoraDaFaixa(e, QStringLiteral("rozHora"), t); },
                       .textos = kHorasDigitadas + kHorasAmpliadas,
                       .compara = [](const QVariant& guardado, const QVariant& esperado) {
                           return esperaNulo(esperado) ? guardado.isNull() : mesmaHoraDaFaixa(guardado, esperado);
                       }};
    return r;
}

LinhasIdaEVolta semeiaFaixas(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta linhas = semeiaArmadores(x);
    const QString sql = QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, "
                                       "HAND_VALOR) VALUES (?, ?, ?, ?, ?, ?) RETURNING HAND_ID");
    LinhasIdaEVolta l;
    // A from midnight to a time with seconds, B on another day, size, hours and value.
    l.a = insereArm(x.c, sql, {linhas.a, 2, 20, QStringLiteral("00:00:00"), QStringLiteral("12:30:45"), 1234.56});
    l.b = insereArm(x.c, sql, {linhas.a, 7, 40, QStringLiteral("13:00:00"), QStringLiteral("23:59:59"), 5});
    return l;
}

LinhasIdaEVolta semeiaTransportes(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta linhas = semeiaArmadores(x);
    const qint64 t1 = insereArm(x.c, QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('TECON', 'TECON') RETURNING TERM_ID"));
    const qint64 t2 = insereArm(x.c, QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('LIBRA', 'LIBRA') RETURNING TERM_ID"));
    const QString sql = QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) VALUES (?, ?, ?, ?) "
                                       "RETURNING ARM_TRANSP_ID");
    LinhasIdaEVolta l;
    l.a = insereArm(x.c, sql, {linhas.a, t1, QStringLiteral("20"), 1234.5});
    l.b = insereArm(x.c, sql, {linhas.a, t2, QStringLiteral("40"), 50});
    return l;
}

// Two price-table items of line A (each with its equipment kind and location), and the steps of the
// first: A with decimals, a quantity of thousands and a null maximum, B with other values.
struct ItensDaTabela {
    qint64 item1 = 0, item2 = 0;
};

ItensDaTabela semeiaItensDaTabela(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta linhas = semeiaArmadores(x);
    const qint64 metro =
        insereArm(x.c, QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('MTX', 'METRO') RETURNING MEASU_ID"));
    x.c.exec(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES ('DB', 'LOCAL DB')"));
    ItensDaTabela r;
    int n = 0;
    for (qint64* id : {&r.item1, &r.item2}) {
        ++n;
        const qint64 serv = insereArm(x.c, QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES (?, ?) RETURNING SERV_ID"),
                                      {QStringLiteral("SV%1").arg(n), QStringLiteral("SERVICO %1").arg(n)});
        *id = insereArm(x.c,
                        QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_CODE_ARM, REPARM_DESCRICAO, REPARM_TP_CALC, "
                                       "REPARM_QTD, MEASU_ID, REPARM_DT_ATUA_TABELA, REPARM_PAR_CALC, SERV_ATIVO, REPARM_COMPLETED, "
                                       "REPARM_MULTIPLICA_HH_SN, REPARM_MULTIPLICA_MAT_SN) VALUES (?, ?, ?, ?, ?, 'U', ?, ?, ?, 'MED', 'S', NULL, ?, ?) "
                                       "RETURNING REPARM_ID"),
                        {linhas.a, serv, QStringLiteral("C%1").arg(n), n == 1 ? QVariant(QMetaType::fromType<QString>()) : QVariant(QStringLiteral("ISO2")),
                         QStringLiteral("DESCRICAO %1").arg(n), n == 1 ? 1.5 : 3.0, metro,
                         n == 1 ? QStringLiteral("2024-01-10") : QStringLiteral("2025-02-28"), n == 1 ? QStringLiteral("S") : QStringLiteral("N"),
                         n == 1 ? QStringLiteral("N") : QStringLiteral("S")});
        x.c.exec(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, 'CON')"), {*id});
        x.c.exec(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, 'DB', ?)"),
                 {linhas.a, serv, *id});
    }
    return r;
}

LinhasIdaEVolta semeiaItens(ContextoIdaEVolta& x)
{
    const ItensDaTabela r = semeiaItensDaTabela(x);
    return {r.item1, r.item2};
}

LinhasIdaEVolta semeiaPassos(ContextoIdaEVolta& x)
{
    const ItensDaTabela r = semeiaItensDaTabela(x);
    const qint64 arm = x.c.scalar(QStringLiteral("SELECT ARM_ID FROM REPARO_ARMADOR WHERE REPARM_ID = ?"), {r.item1}).toLongLong();
    const QString sql = QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPCALC_VALOR, "
                                       "REPCALC_COMPRIMENTO, REPCALC_LARGURA, REPARM_CODE, REP_MAXUSO, REPCAL_DIVISOR) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING REPCALC_ID");
    LinhasIdaEVolta l;
    l.a = insereArm(x.c, sql, {r.item1, arm, 1, 1234.5, 0.25, 1500.75, 2.5, 1.25, QStringLiteral("AB1"), QVariant(QMetaType::fromType<double>()), 1});
    l.b = insereArm(x.c, sql, {r.item1, arm, 2, 3, 4, 5, 6, 7, QStringLiteral("CD2"), 8, 9});
    return l;
}

// The step list follows the price-table item chosen: the step's own item is made current first.
QWidget* alteraPasso(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdFechar"));
    processa();
    reg::frmZIRArmador* e = edicaoDaLinha(x, tela);
    if (!e)
        return nullptr;
    acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    processa();
    const qint64 item = x.c.scalar(QStringLiteral("SELECT REPARM_ID FROM REPARO_CALC WHERE REPCALC_ID = ?"), {id}).toLongLong();
    if (!e->gradeReparos()->vaiParaValor(QStringLiteral("REPARM_ID"), item))
        return nullptr;
    processa();
    if (!e->gradeValores()->vaiParaValor(QStringLiteral("REPCALC_ID"), id))
        return nullptr;
    clica(e, QStringLiteral("cmdAltCod"));
    return editorAberto<reg::frmRepCalc>();
}

// The columns of the line the edit form's fields show and its save writes.
const QStringList kColunasDoArmador = [] {
    QStringList r;
    for (const char* c :
         {"ARM_CODE", "ARM_NOME", "ARM_TYPE", "ARM_ATIVO", "ARM_UND", "ARM_MOEDA_ARM", "ARM_LACRE_QTD", "ARM_LACRE_MASC", "ARM_EMAIL",
          "ARM_FRANQUIA", "ARM_FRANQUIA_REF", "ARM_FRANQUIA_TP", "ARM_DEPOT_TERM", "ARM_COD_IAS", "ARM_VLR_ARM_20", "ARM_VLR_ARM_40",
          "ARM_FOTOS", "ARM_TP", "ARM_PERCEN_TP", "ARM_HH_TP", "ARM_TP_SABADO", "ARM_TP_HR_PRE", "ARM_UPG_ITEM", "ARM_USUA_API_EIR",
          "ARM_SENHA_API_EIR", "ARM_END_API_EIR", "ARM_TOKEN_API_EIR", "ARM_URL_API_EIR", "ARM_TERMO_DOC", "ARM_TERMO_FOTO", "ARM_ID_TP",
          "ARM_END_API", "ARM_USUA_API", "ARM_SENHA_API", "ARM_ARM_LIVRE", "ARM_BL", "ARM_CARGAS_SERVICOS", "ARM_CNPJ", "ARM_CNPJ_MATRIZ",
          "ARM_TRADELENS", "ARM_CCUSTO_VL_REPARO", "ARM_EMAIL_TP", "ARM_EMAIL_FOTOS", "ARM_LUMPSUM_LIMITE", "ARM_LUMPSUM_20",
          "ARM_LUMPSUM_40", "ARM_TEL", "ARM_FQ_TP_DRY", "ARM_FQ_TP_REF", "ARM_BOX_PTI_OK", "ARM_VALIDA_ITENS", "ARM_TERMO",
          "ARM_HANDLING", "ARM_DIAS_PERIODO", "ARM_HH", "ARM_HH_REEF", "ARM_ONHIRE_DIAS", "ARM_OFFHIRE_DIAS", "ARM_DT_ATUA_TABELA",
          "ARM_LINK_REEFER_SERVICE", "ARM_TEMPO_PTI", "ARM_VIST_TEMPOREAL", "ARM_ENERGIA", "ARM_TRASP_20", "ARM_TRASP_40",
          "ARM_COD_PROPRIO", "ARM_PTI", "ARM_PTI_SHORT", "ARM_CANCEL_EXP", "ARM_INTERNET", "ARM_PER_HH", "ARM_FRACIONA_CALC",
          "ARM_PAY_PREP_TIME", "ARM_TIME", "ARM_PER_REP", "ARM_DEPOTCODE", "ARM_CODER", "ARM_REPCODE", "ARM_LAVIMP_REPARO",
          "ARM_DT_ATUALREP", "ARM_DT_ATUALFAT", "ARM_COB_ARM", "ARM_CON_CARGA", "ARM_ENVIA_EDI_LAVACAO"})
        r << QString::fromLatin1(c);
    return r;
}();

const TelaIdaEVolta kTelasArmador[] = {
    {.nome = "Armador",
     .tabela = QStringLiteral("ARMADOR"),
     .campoId = QStringLiteral("ARM_ID"),
     .colunas = {QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_TYPE"), QStringLiteral("ARM_ATIVO"),
                 QStringLiteral("ARM_UND"), QStringLiteral("ARM_MOEDA_ARM"), QStringLiteral("ARM_LACRE_QTD"), QStringLiteral("ARM_EMAIL"),
                 QStringLiteral("ARM_FRANQUIA"), QStringLiteral("ARM_FRANQUIA_REF"), QStringLiteral("ARM_VLR_ARM_20"), QStringLiteral("ARM_FOTOS"),
                 QStringLiteral("ARM_TERMO_DOC"), QStringLiteral("ARM_ARM_LIVRE"), QStringLiteral("ARM_LUMPSUM_LIMITE"), QStringLiteral("ARM_TEL"),
                 QStringLiteral("ARM_FQ_TP_DRY"), QStringLiteral("ARM_HANDLING"), QStringLiteral("ARM_PER_HH"), QStringLiteral("ARM_DEPOTCODE"),
                 QStringLiteral("ARM_CODER"), QStringLiteral("ARM_DT_ATUA_TABELA"), QStringLiteral("ARM_TP_HR_PRE"),
                 QStringLiteral("ARM_FRANQUIA_TP"), QStringLiteral("ARM_VLR_ARM_40"), QStringLiteral("ARM_LUMPSUM_20"),
                 QStringLiteral("ARM_LUMPSUM_40"), QStringLiteral("ARM_FQ_TP_REF"), QStringLiteral("ARM_PER_REP"), QStringLiteral("ARM_DIAS_PERIODO"),
                 QStringLiteral("ARM_HH"), QStringLiteral("ARM_HH_REEF"), QStringLiteral("ARM_TEMPO_PTI"), QStringLiteral("ARM_TRASP_20"),
                 QStringLiteral("ARM_TRASP_40"), QStringLiteral("ARM_PTI"), QStringLiteral("ARM_PTI_SHORT"), QStringLiteral("ARM_CANCEL_EXP"),
                 QStringLiteral("ARM_DT_ATUALREP"), QStringLiteral("ARM_DT_ATUALFAT")},
     // A null amount or count shows "0,00", "0" or an empty box, which these columns' rule writes as 0.
     .normaliza = [](const QString& coluna, const QVariant& guardado) -> QVariant {
         static const QStringList zeroNoNulo{
             QStringLiteral("ARM_FRANQUIA_TP"), QStringLiteral("ARM_VLR_ARM_40"), QStringLiteral("ARM_LUMPSUM_20"), QStringLiteral("ARM_LUMPSUM_40"),
             QStringLiteral("ARM_FQ_TP_REF"), QStringLiteral("ARM_DIAS_PERIODO"), QStringLiteral("ARM_HH"), QStringLiteral("ARM_HH_REEF"),
             QStringLiteral("ARM_TEMPO_PTI"), QStringLiteral("ARM_TRASP_20"), QStringLiteral("ARM_TRASP_40"), QStringLiteral("ARM_PTI"),
             QStringLiteral("ARM_PTI_SHORT"), QStringLiteral("ARM_CANCEL_EXP")};
         return guardado.isNull() && zeroNoNulo.contains(coluna, Qt::CaseInsensitive) ? QVariant(0) : guardado;
     },
     .semeia = semeiaArmadores,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new reg::frmArmador; mostra(f); return f; },
     .mostra =
         [](ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior) -> QWidget* {
             if (anterior)
                 clica(anterior, QStringLiteral("cmdSair"));
             processa();
             auto* nav = qobject_cast<reg::frmArmador*>(tela);
             nav->recarrega();
             const int linha = nav->modelo()->posicaoDoId(id);
             if (linha < 0)
                 return nullptr;
             nav->grade()->setCurrentIndex(nav->modelo()->index(linha, 1));
             foca(nav, nav->grade()->objectName());
             clica(nav, QStringLiteral("cmdAlterar"));
             QWidget* e = nav->edicao();
             if (e)
                 mostra(e);
             (void)x;
             return e;
         },
     .fecha = fechaArmador,
     .caixas = caixasDoArmador(),
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ARMADOR SET ARM_EMAIL = 'WS1' WHERE ARM_ID = ?"), {a}); },
     // Every column the form's fields show, on its nine tabs.
     .lidas = kColunasDoArmador,
     // The lists (type, currency, unit, charging, cargo control), the tick boxes, the line of the TP
     // process, the checked CNPJs and the credentials (kept sealed, never shown).
     .semMarcador = {QStringLiteral("ARM_TYPE"), QStringLiteral("ARM_MOEDA_ARM"), QStringLiteral("ARM_UND"), QStringLiteral("ARM_COB_ARM"),
                     QStringLiteral("ARM_CON_CARGA"), QStringLiteral("ARM_COD_PROPRIO"), QStringLiteral("ARM_ID_TP"), QStringLiteral("ARM_CNPJ"),
                     QStringLiteral("ARM_CNPJ_MATRIZ"), QStringLiteral("ARM_SENHA_API"), QStringLiteral("ARM_SENHA_API_EIR"),
                     QStringLiteral("ARM_TOKEN_API_EIR"), QStringLiteral("ARM_COMPLETED")},
     .exigidas = {QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME")},
     .formularios = {QStringLiteral("frmZIRArmador")}},
    {.nome = "FaixaHandling",
     .tabela = QStringLiteral("HANDLING_IN_OUT"),
     .campoId = QStringLiteral("HAND_ID"),
     .colunas = {QStringLiteral("ARM_ID"), QStringLiteral("HAND_DIA_SEMANA"), QStringLiteral("HAND_TAMANHO"), QStringLiteral("HAND_HR_INICIAL"),
                 QStringLiteral("HAND_HR_FINAL"), QStringLiteral("HAND_VALOR")},
     .semeia = semeiaFaixas,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new reg::frmArmador; mostra(f); return f; },
     .mostra = alteraNaLista<reg::frmZIRArmadorInOut>(3, 0, QStringLiteral("HAND_ID"), &reg::frmZIRArmador::gradeFaixas,
                                                       QStringLiteral("cmdAltInOUt")),
     .fecha = fechaArmador,
     .caixas = {{.caixa = QStringLiteral("txtVlrHandling"), .coluna = QStringLiteral("HAND_VALOR"),
                 // "0" in front of the text; a value of 0 (an empty box) is refused.
                 .esperado = valorDoArmador(QVariant()), .textos = kNumerosArmador},
                {.caixa = QStringLiteral("rozHoraInicial"), .coluna = QStringLiteral("HAND_HR_INICIAL"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = [](const QString& t) -> QVariant {
                     return t == QStringLiteral("08:15:30") || t == QStringLiteral("23:59:00") ? QVariant(t) : QVariant();
                 },
                 .digita = [](QWidget* e, const QString& t) { digitaHoraDaFaixa(e, QStringLiteral("rozHoraInicial"), t); },
                 // Hours past the day's end and minutes past the hour's are refused too.
                 .textos = {QStringLiteral("99:99:99"), QStringLiteral("08:15:30"), QString(), QStringLiteral("24:00:00"),
                            QStringLiteral("12:60:00"), QStringLiteral("23:59:00")},
                 .compara = mesmaHoraDaFaixa},
                {.caixa = QStringLiteral("rozHoraFinal"), .coluna = QStringLiteral("HAND_HR_FINAL"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = [](const QString& t) -> QVariant { return t == QStringLiteral("18:00:00") ? QVariant(t) : QVariant(); },
                 .digita = [](QWidget* e, const QString& t) { digitaHoraDaFaixa(e, QStringLiteral("rozHoraFinal"), t); },
                 .textos = {QStringLiteral("25:00:00"), QStringLiteral("18:00:00"), QString()},
                 .compara = mesmaHoraDaFaixa}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE HANDLING_IN_OUT SET HAND_VALOR = 1 WHERE HAND_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM HANDLING_IN_OUT WHERE HAND_ID = ?"), {a}); },
     // The weekday and the size are items of their lists, the hours what a time of day allows.
     .semMarcador = {QStringLiteral("HAND_DIA_SEMANA"), QStringLiteral("HAND_TAMANHO"), QStringLiteral("HAND_HR_INICIAL"),
                     QStringLiteral("HAND_HR_FINAL")},
     .exigidas = {QStringLiteral("HAND_VALOR")},
     .formularios = {QStringLiteral("frmZIRArmadorInOut")}},
    {.nome = "ValorTransporte",
     .tabela = QStringLiteral("ARMADOR_TRANSPORTE"),
     .campoId = QStringLiteral("ARM_TRANSP_ID"),
     .colunas = {QStringLiteral("ARM_ID"), QStringLiteral("TERM_ID"), QStringLiteral("ARM_TRANSP_TAM"), QStringLiteral("ARM_TRANSP_VLR")},
     .semeia = semeiaTransportes,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new reg::frmArmador; mostra(f); return f; },
     .mostra = alteraNaLista<reg::frmTranspArm>(3, 1, QStringLiteral("ARM_TRANSP_ID"), &reg::frmZIRArmador::gradeTransportes,
                                                 QStringLiteral("cmdAltTransp")),
     .fecha = fechaArmador,
     .caixas = {{.caixa = QStringLiteral("txtVlr"), .coluna = QStringLiteral("ARM_TRANSP_VLR"),
                 // "0" in front of the text; an empty box is asked for.
                 .esperado = valorDoArmador(QVariant()), .textos = kNumerosArmador}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ARMADOR_TRANSPORTE SET ARM_TRANSP_VLR = 1 WHERE ARM_TRANSP_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM ARMADOR_TRANSPORTE WHERE ARM_TRANSP_ID = ?"), {a}); },
     // The size is an item of its list.
     .semMarcador = {QStringLiteral("ARM_TRANSP_TAM")},
     .exigidas = {QStringLiteral("ARM_TRANSP_VLR")},
     .formularios = {QStringLiteral("frmTranspArm")}},
    {.nome = "ItemTabelaPreco",
     .tabela = QStringLiteral("REPARO_ARMADOR"),
     .campoId = QStringLiteral("REPARM_ID"),
     .colunas = {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_CODE"), QStringLiteral("REPARM_CODE_ARM"), QStringLiteral("REPARM_DESCRICAO"),
                 QStringLiteral("REPARM_TP_CALC"), QStringLiteral("REPARM_QTD"), QStringLiteral("MEASU_ID"), QStringLiteral("REPARM_DT_ATUA_TABELA"),
                 QStringLiteral("REPARM_PAR_CALC"), QStringLiteral("SERV_ATIVO"), QStringLiteral("REPARM_COMPLETED"),
                 QStringLiteral("REPARM_MULTIPLICA_HH_SN"), QStringLiteral("REPARM_MULTIPLICA_MAT_SN")},
     .semeia = semeiaItens,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new reg::frmArmador; mostra(f); return f; },
     .mostra = alteraNaLista<reg::frmReparo>(1, 0, QStringLiteral("REPARM_ID"), &reg::frmZIRArmador::gradeReparos, QStringLiteral("cmdAlterar")),
     // A date that does not exist disables Gravar as the box loses the focus ("Data Invalida !"): the
     // clerk cannot press it then.
     .grava =
         [](ContextoIdaEVolta&, QWidget* e) {
             if (acha<QPushButton>(e, QStringLiteral("cmdGravar"))->isEnabled())
                 clica(e, QStringLiteral("cmdGravar"));
         },
     .fecha = fechaArmador,
     .caixas = {{.caixa = QStringLiteral("txtQtd"), .coluna = QStringLiteral("REPARM_QTD"),
                 // "0" in front of the text in the workstation's format; an empty box stores 0, and
                 // letters never reach it (its key filter): "1e3" leaves "13".
                 .esperado = [](const QString& t) {
                     if (t == QStringLiteral("1e3"))
                         return QVariant(13.0);
                     return t == QStringLiteral("abc") ? QVariant(0.0) : valorDoArmador(0.0)(t);
                 },
                 .textos = kNumerosArmador},
                dataAmpliada(QStringLiteral("rozDtAtuaTabela"), QStringLiteral("REPARM_DT_ATUA_TABELA"))},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE REPARO_ARMADOR SET REPARM_QTD = 9 WHERE REPARM_ID = ?"), {a}); },
     // The service, the unit of measure and the calculation parameter are items of their lists.
     .semMarcador = {QStringLiteral("SERV_ID"), QStringLiteral("MEASU_ID"), QStringLiteral("REPARM_PAR_CALC")},
     .exigidas = {QStringLiteral("REPARM_CODE"), QStringLiteral("REPARM_DESCRICAO"), QStringLiteral("REPARM_DT_ATUA_TABELA")},
     .formularios = {QStringLiteral("frmReparo")}},
    {.nome = "PassoPreco",
     .tabela = QStringLiteral("REPARO_CALC"),
     .campoId = QStringLiteral("REPCALC_ID"),
     .colunas = {QStringLiteral("REPARM_ID"), QStringLiteral("ARM_ID"), QStringLiteral("REPCALC_ORDEM"), QStringLiteral("REPCALC_QTD"),
                 QStringLiteral("REPCALC_HOURS"), QStringLiteral("REPCALC_VALOR"), QStringLiteral("REPCALC_COMPRIMENTO"),
                 QStringLiteral("REPCALC_LARGURA"), QStringLiteral("REPARM_CODE"), QStringLiteral("REP_MAXUSO"), QStringLiteral("REPCAL_DIVISOR")},
     .semeia = semeiaPassos,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new reg::frmArmador; mostra(f); return f; },
     .mostra = alteraPasso,
     .fecha = fechaArmador,
     // The hours are asked for when left empty; an emptied value shows 0,00 as it is left.
     .caixas = {{.caixa = QStringLiteral("txtHrs"), .coluna = QStringLiteral("REPCALC_HOURS"),
                 .esperado = valorDoArmador(QVariant()), .textos = kNumerosArmador},
                {.caixa = QStringLiteral("txtValor"), .coluna = QStringLiteral("REPCALC_VALOR"),
                 .esperado = valorDoArmador(0.0), .textos = kNumerosArmador}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE REPARO_CALC SET REPCALC_VALOR = 9 WHERE REPCALC_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM REPARO_CALC WHERE REPCALC_ID = ?"), {a}); },
     // The step's order is its place in the item's list.
     .semMarcador = {QStringLiteral("REPCALC_ORDEM")},
     .exigidas = {QStringLiteral("REPCALC_HOURS"), QStringLiteral("REPCALC_QTD")},
     .formularios = {QStringLiteral("frmRepCalc")}},
};

std::vector<TelaIdaEVolta> telasArmador()
{
    return std::vector<TelaIdaEVolta>(std::begin(kTelasArmador), std::end(kTelasArmador));
}

QV_IDA_E_VOLTA(IdaEVoltaArmador)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaArmador)
// The other registers have a table of their own in this program: only the rows' screens are seen.
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaArmador, telasArmador, [] {})

// The line holding texts as wide as their columns, wider than the boxes that show them (a seal mask of
// fifty in a box of five, the head office's CNPJ of thirty in a box of twenty), as another program may
// store them: shown and saved untouched they come back whole. The CNPJ the save checks is left out.
std::vector<TelaIdaEVolta> telasArmadorComTextosLargos()
{
    const QStringList largas{QStringLiteral("ARM_LACRE_MASC"), QStringLiteral("ARM_CNPJ_MATRIZ"), QStringLiteral("ARM_EMAIL"),
                             QStringLiteral("ARM_DEPOT_TERM"), QStringLiteral("ARM_COD_IAS"), QStringLiteral("ARM_LINK_REEFER_SERVICE"),
                             QStringLiteral("ARM_END_API"), QStringLiteral("ARM_USUA_API"), QStringLiteral("ARM_END_API_EIR"),
                             QStringLiteral("ARM_USUA_API_EIR"), QStringLiteral("ARM_URL_API_EIR")};
    std::vector<TelaIdaEVolta> r = comTextosLargos(kTelasArmador, {{"Armador", largas}});
    for (TelaIdaEVolta& t : r)
        for (const QString& c : largas)
            if (!t.colunas.contains(c))
                t.colunas << c;
    return r;
}

// The editors show their row from the line form's lists, read when the line form opened (and again
// after an editor's save): a change another workstation made to the row after that read, before the
// editor opened, is not written over with the list's old values.
TEST_P(IdaEVoltaArmador, MudancaAntesDeAbrirOEditorComAListaJaLidaNaoEGravadaPorCima)
{
    if (caso().tabela == QLatin1String("ARMADOR"))
        GTEST_SKIP() << "a linha é lida da tabela ao abrir";
    abre();
    ASSERT_TRUE(mostra(linhas_.b));
    {
        auto outra = banco().outraConexao();
        outra->transaction([&] { caso().outraEstacao(*outra, linhas_.a); });
    }
    const QVariantMap daOutra = le(linhas_.a);
    ASSERT_TRUE(mostra(linhas_.a));
    const int antes = logs();
    prompts.limpa();
    grava();
    EXPECT_EQ(le(linhas_.a), daOutra) << "gravou por cima da mudança da outra estação";
    EXPECT_EQ(logs(), antes);
    EXPECT_TRUE(prompts.textos().contains(dados::kLinhaAlteradaEmOutraEstacao)) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Armador, IdaEVoltaArmador, combinaIdaEVolta(kTelasArmador), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(ArmadorTextosLargos, IdaEVoltaArmador, combinaIdaEVolta(telasArmadorComTextosLargos()), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
