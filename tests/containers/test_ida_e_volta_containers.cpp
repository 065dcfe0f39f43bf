// The container records' screens through the round trip of a stored row (tests/support/IdaEVolta.h):
// the container register and the purchase, each showing a unit by its typed number.

#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "containers/FormulariosContainers.h"
#include "common/Validadores.h"
#include "containers/frmCompraContainer.h"
#include "containers/frmZIRCntr.h"
#include "shell/Sessao.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace qv::test {
namespace {

class IdaEVoltaContainers : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("TESTE");
        // The depots' workstations: a comma before the decimals, points between thousands.
        local_.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    std::optional<LocalDaEstacao> local_;
};

QString numeroComDigito(const QString& dez)
{
    return dez + QString::number(DigitoCntr(dez));
}

const QString kUnidadeA = numeroComDigito(QStringLiteral("MSCU700000"));
const QString kUnidadeB = numeroComDigito(QStringLiteral("TRLU800000"));

qint64 insereCntr(db::Connection& c, const QString& sql, const QVariantList& ps = {})
{
    return c.scalar(sql, ps).toLongLong();
}

// A: a dry unit with a negative tare of decimals, no CA mark and a CSC of its box's length; B: a
// reefer with the CA mark and other values in every box.
LinhasIdaEVolta semeiaUnidades(ContextoIdaEVolta& x)
{
    const qint64 seco = insereCntr(x.c, QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                                                       "VALUES ('22G1', 'DRY', 'DRY 20', 20, 'S') RETURNING TYPE_ID"));
    const qint64 reefer = insereCntr(x.c, QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                                                         "VALUES ('45R1', 'REEFER', 'REEFER 40', 40, 'R') RETURNING TYPE_ID"));
    const qint64 aco = insereCntr(x.c, QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('STX', 'ACO') RETURNING MATER_ID"));
    const qint64 alu = insereCntr(x.c, QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('ALX', 'ALUMINIO') RETURNING MATER_ID"));
    LinhasIdaEVolta l;
    l.a = insereCntr(x.c,
                     QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, TYPE_ID, CNTR_MFR_DATE, CNTR_TYPE, MATER_ID, CNTR_CSC, "
                                    "CNTR_PAYLOAD, CNTR_CA, CNTR_TAM) VALUES (?, 2250.5, ?, '2019-05-01', 'CON', ?, 'CSC123', 30480, NULL, '20') "
                                    "RETURNING CNTR_ID"),
                     {kUnidadeA, seco, aco});
    l.b = insereCntr(x.c,
                     QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, TYPE_ID, CNTR_MFR_DATE, CNTR_TYPE, MATER_ID, CNTR_CSC, "
                                    "CNTR_PAYLOAD, CNTR_CA, CNTR_TAM) VALUES (?, 4800, ?, '2021-11-01', 'REF', ?, 'ZZ9', 34000, 'T', '40') "
                                    "RETURNING CNTR_ID"),
                     {kUnidadeB, reefer, alu});
    return l;
}

// A number typed into the unit's box and the focus moved on, as a clerk looks a unit up.
QWidget* mostraPeloNumero(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toString();
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    return tela;
}

void fechaContainers(QWidget* tela, QWidget*)
{
    delete tela;
}

// How the weight and amount boxes read what is typed, `limite` characters of it: the workstation's
// format ("2,25", "1.000,5") or a point before the decimals ("2.25"); letters and blanks never reach
// the box (its key filter), which is then empty: `vazio` is what an empty box stores (a null QVariant:
// refused).
std::function<QVariant(const QString&)> pesoDigitado(int limite, QVariant vazio)
{
    return [=](const QString& digitado) -> QVariant {
        const QString t = digitado.left(limite);
        if (t == QStringLiteral("2.25") || t == QStringLiteral("2,25"))
            return 2.25;
        if (t == QStringLiteral("1.000,5"))
            return 1000.5;
        if (t == QStringLiteral("1.00"))
            return 1;
        if (t == QStringLiteral("1.000"))
            return 1000;
        if (t == QStringLiteral("-5"))
            return -5;
        // The wider list: the filter drops the exponent's letter and the blanks; doubled or misplaced
        // separators and a trailing sign make no number.
        if (digitado == QStringLiteral("1e3"))
            return 13;
        if (digitado == QStringLiteral(" 5 "))
            return 5;
        if (digitado == QStringLiteral("2,,5") || digitado == QStringLiteral("1.2.3") || digitado == QStringLiteral("5-"))
            return {};
        return vazio;
    };
}

// The round trip's number texts and the wider ones.
const QStringList kPesosDigitados = kNumerosDigitados + kNumerosAmpliados;

// The month of manufacture: a whole month keeps the stored year; anything else is refused.
QVariant mesDigitado(const QString& t)
{
    if (t == QStringLiteral("2"))
        return QDate(2019, 2, 1);
    return {};
}

const QStringList kMesesDigitados{QStringLiteral("2"), QStringLiteral("13"), QStringLiteral("2.25"), QStringLiteral("abc")};

// The purchases of A and B: the units above bought, each with its open visit of activity 9 for a
// line and a depot of its own; A at midnight, with a value of decimals longer than its box takes and
// a remark of several lines.
LinhasIdaEVolta semeiaCompras(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta l = semeiaUnidades(x);
    x.c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_DT_AQUISICAO = '2026-03-09 00:00:00', CNTR_VALOR_AQUISICAO = 12345.67, "
                            "CNTR_TAXA_AQUISICAO = 2.5, CNTR_OBS_AQUISICAO = ? WHERE CNTR_ID = ?"),
             {QStringLiteral("Comprado d'Ávila\nsegunda linha  "), l.a});
    x.c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_DT_AQUISICAO = '2026-04-10 14:45:00', CNTR_VALOR_AQUISICAO = 900, "
                            "CNTR_TAXA_AQUISICAO = 7, CNTR_OBS_AQUISICAO = 'OUTRA' WHERE CNTR_ID = ?"),
             {l.b});
    int n = 0;
    for (const qint64 id : {l.a, l.b}) {
        ++n;
        const qint64 arm = insereCntr(x.c, QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, ?, 'A', 'T') "
                                                          "RETURNING ARM_ID"),
                                      {QStringLiteral("AR%1").arg(n), QStringLiteral("ARMADOR %1").arg(n)});
        const qint64 dep = insereCntr(x.c, QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, 1) "
                                                          "RETURNING DEPOT_ID"),
                                      {QStringLiteral("DP%1").arg(n), QStringLiteral("DEPOSITO %1").arg(n)});
        x.c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN, MOTOR_IN) "
                                "SELECT CNTR_NUMERO, CNTR_ID, 'F', 9, ?, ?, CNTR_DT_AQUISICAO, '' FROM CONTAINER WHERE CNTR_ID = ?"),
                 {arm, dep, id});
    }
    return l;
}

// A masked box typed as a clerk types it, placeholders and all, and left.
void digitaMascarado(QWidget* tela, const QString& caixa, const QString& texto)
{
    auto* c = acha<QLineEdit>(tela, caixa);
    foca(tela, caixa);
    c->selectAll();
    c->del();
    c->setText(texto);
    tecla(tela, caixa, Qt::Key_Tab);
}

const TelaIdaEVolta kTelasContainers[] = {
    {.nome = "CadastroContainer",
     .tabela = QStringLiteral("CONTAINER"),
     .campoId = QStringLiteral("CNTR_ID"),
     .colunas = {QStringLiteral("CNTR_NUMERO"), QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_MFR_DATE"),
                 QStringLiteral("CNTR_TYPE"), QStringLiteral("MATER_ID"), QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_PAYLOAD"),
                 QStringLiteral("CNTR_CA"), QStringLiteral("CNTR_TAM")},
     .semeia = semeiaUnidades,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new frmZIRCntr; mostra(f); return f; },
     .mostra = mostraPeloNumero,
     // A month or year that is not one disables Gravar (its message said so): nothing to press then.
     .grava = [](ContextoIdaEVolta&, QWidget* tela) {
         if (acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled())
             clica(tela, QStringLiteral("cmdGravar"));
     },
     .fecha = fechaContainers,
     .caixas = {{.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = pesoDigitado(4, QVariant()), .textos = kPesosDigitados},
                {.caixa = QStringLiteral("txtPayLoad"), .coluna = QStringLiteral("CNTR_PAYLOAD"), .esperado = pesoDigitado(7, 0), .textos = kPesosDigitados},
                {.caixa = QStringLiteral("txtMfrMes"), .coluna = QStringLiteral("CNTR_MFR_DATE"), .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = mesDigitado, .textos = kMesesDigitados}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'WS1' WHERE CNTR_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM CONTAINER WHERE CNTR_ID = ?"), {a}); },
     // The number is what the look-up finds the unit by, the kind one of the list's five, the material
     // a row of its list.
     .semMarcador = {QStringLiteral("CNTR_NUMERO"), QStringLiteral("CNTR_TYPE"), QStringLiteral("MATER_ID")},
     .exigidas = {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_TYPE")},
     .formularios = {QStringLiteral("frmZIRCntr")},
     .limpaAoGravar = true},
    {.nome = "CompraContainer",
     .tabela = QStringLiteral("CONTAINER"),
     .campoId = QStringLiteral("CNTR_ID"),
     .colunas = {QStringLiteral("CNTR_NUMERO"), QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_MFR_DATE"),
                 QStringLiteral("CNTR_TAM"), QStringLiteral("CNTR_TYPE"), QStringLiteral("MATER_ID"), QStringLiteral("CNTR_PAYLOAD"),
                 QStringLiteral("CNTR_DT_AQUISICAO"), QStringLiteral("CNTR_VALOR_AQUISICAO"), QStringLiteral("CNTR_TAXA_AQUISICAO"),
                 QStringLiteral("CNTR_OBS_AQUISICAO")},
     .semeia = semeiaCompras,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new frmCompraContainer; mostra(f); return f; },
     .mostra = mostraPeloNumero,
     .grava = [](ContextoIdaEVolta&, QWidget* tela) {
         if (acha<QPushButton>(tela, QStringLiteral("cmdGravar"))->isEnabled())
             clica(tela, QStringLiteral("cmdGravar"));
     },
     .fecha = fechaContainers,
     .caixas = {{.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = pesoDigitado(4, QVariant()), .textos = kPesosDigitados},
                {.caixa = QStringLiteral("txtPayLoad"), .coluna = QStringLiteral("CNTR_PAYLOAD"), .esperado = pesoDigitado(7, QVariant()), .textos = kPesosDigitados},
                {.caixa = QStringLiteral("txtValorAquisicao"), .coluna = QStringLiteral("CNTR_VALOR_AQUISICAO"),
                 .esperado = pesoDigitado(7, QVariant()), .textos = kPesosDigitados},
                {.caixa = QStringLiteral("txtTaxaAquisicao"), .coluna = QStringLiteral("CNTR_TAXA_AQUISICAO"),
                 .esperado = pesoDigitado(5, QVariant()), .textos = kPesosDigitados},
                {.caixa = QStringLiteral("rozDTPaquisicao"), .coluna = QStringLiteral("CNTR_DT_AQUISICAO"), .tipo = CaixaDigitada::Tipo::Data,
                 // A day that does not exist is refused, and so is one after today's.
                 .esperado = [](const QString& t) -> QVariant {
                     if (t == QStringLiteral("15/03/2026"))
                         return QDateTime(QDate(2026, 3, 15), QTime(0, 0));
                     return {};
                 },
                 .digita = [](QWidget* tela, const QString& t) { digitaMascarado(tela, QStringLiteral("rozDTPaquisicao"), t); },
                 .textos = kDatasDigitadas + kDatasAmpliadas},
                {.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("CNTR_DT_AQUISICAO"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = [](const QString& t) -> QVariant {
                     if (t == QStringLiteral("08:15"))
                         return QDateTime(QDate(2026, 3, 9), QTime(8, 15));
                     if (t == QStringLiteral("23:59"))
                         return QDateTime(QDate(2026, 3, 9), QTime(23, 59));
                     return {};
                 },
                 .digita = [](QWidget* tela, const QString& t) { digitaMascarado(tela, QStringLiteral("rozHora"), t); },
                 .textos = kHorasDigitadas + kHorasAmpliadas}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_OBS_AQUISICAO = 'WS1' WHERE CNTR_ID = ?"), {a}); },
     // The size is the chosen type's own (the purchase copies it from the type row).
     .semMarcador = {QStringLiteral("CNTR_NUMERO"), QStringLiteral("CNTR_TYPE"), QStringLiteral("MATER_ID"), QStringLiteral("CNTR_TAM")},
     .exigidas = {QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_DT_AQUISICAO")},
     .formularios = {QStringLiteral("frmCompraContainer")},
     .limpaAoGravar = true},
};

std::vector<TelaIdaEVolta> telasContainers()
{
    return std::vector<TelaIdaEVolta>(std::begin(kTelasContainers), std::end(kTelasContainers));
}

QV_IDA_E_VOLTA(IdaEVoltaContainers)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaContainers)
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaContainers, telasContainers, registraFormulariosContainers)
INSTANTIATE_TEST_SUITE_P(Containers, IdaEVoltaContainers, combinaIdaEVolta(kTelasContainers), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
