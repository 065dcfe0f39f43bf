#include "demo/DadosDemo.h"

#include "common/dados/Logs.h"
#include "gate/dados/Descarga.h"
#include "planning/dados/Leasing.h"
#include "registers/dados/TabelaPreco.h"
#include "repair/dados/Estimativas.h"

#include "shell/Login.h"
#include "shell/Menu.h"
#include "common/ProximoCodigo.h"
#include "shell/Senha.h"
#include "common/Validadores.h"

namespace qv {

namespace {

// The demonstration users. These passwords exist only in demonstration databases.
const QString kLoginMaster = QStringLiteral("MASTER");
const QString kSenhaMaster = QStringLiteral("MASTER123");
const QString kLoginComum = QStringLiteral("OPERADOR");
const QString kSenhaComum = QStringLiteral("OPERA123");
const QString kPerfilAdmin = QStringLiteral("ADMINISTRADOR");
const QString kPerfilComum = QStringLiteral("OPERADOR DEMO");

struct Direito {
    const char* item;
    bool visivel;
    bool habilitado;
};

// What the ordinary demo profile may do: a few registers, the depot switch, the password change, the
// system log shown greyed, and leaving.
constexpr Direito kDireitosComum[] = {
    {"mnuCad", true, true},          {"mnuDepot", true, true},          {"mnuPorto", true, true},
    {"mnuNavios", true, true},       {"mnutpCntr", true, true},         {"mnuTrasp", true, true},
    {"mnuCntr", true, false},        {"mnuUtil", true, true},           {"mnuTrocaDeposito", true, true},
    {"mnuLog", true, false},         {"mnuSup", true, true},            {"mnuAltSen", true, true},
    {"mnuSair", true, true},         {"mnuSair1", true, true},          {"mnuSobre", true, true},
};

int idDe(db::Connection& c, const QString& sql, const QVariantList& params)
{
    const QVariant v = c.scalar(sql, params);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

// A register row of the demo, looked up by its code (the first value) and inserted when missing;
// returns its id, so running the demo twice adds nothing.
int registro(db::Connection& c, const QString& busca, const QString& insere, const QVariantList& valores)
{
    if (const int id = idDe(c, busca, {valores.first()}))
        return id;
    c.exec(insere, valores);
    return idDe(c, busca, {valores.first()});
}

int porto(db::Connection& c, const QString& codigo, const QString& nome)
{
    return registro(c, QStringLiteral("SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = ?"),
                    QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES (?, ?)"), {codigo, nome});
}

int deposito(db::Connection& c, const QString& codigo, const QString& nome, int portoId)
{
    return registro(c, QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = ?"),
                    QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, PORT_ID) VALUES (?, ?, 1, ?)"),
                    {codigo, nome, portoId});
}

int tipo(db::Connection& c, const QString& codigo, const QString& nome, int tamanho, const QString& kind)
{
    return registro(c, QStringLiteral("SELECT TYPE_ID FROM CNTR_TYPE WHERE TYPE_CODE = ?"),
                    QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {codigo, nome, nome, tamanho, kind});
}

// A shipping line ('A') or lessor ('L'), active. A line an older demo wrote without its kind gets it.
int armador(db::Connection& c, const QString& codigo, const QString& nome, const QString& tipo = QStringLiteral("A"))
{
    const int id = registro(c, QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?"),
                            QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_INTERNET) VALUES (?, ?, ?, 'T', 'T')"),
                            {codigo, nome, tipo});
    c.exec(QStringLiteral("UPDATE ARMADOR SET ARM_TYPE = ? WHERE ARM_ID = ? AND ARM_TYPE IS NULL"), {tipo, id});
    return id;
}

// A register row of code and name (ship, terminal, carrier, client) in a table whose id the database gives.
int codigoNome(db::Connection& c, const QString& tabela, const QString& prefixo, const QString& codigo, const QString& nome)
{
    return registro(c, QStringLiteral("SELECT %1_ID FROM %2 WHERE %1_CODE = ?").arg(prefixo, tabela),
                    QStringLiteral("INSERT INTO %2 (%1_CODE, %1_NOME) VALUES (?, ?)").arg(prefixo, tabela), {codigo, nome});
}

// What every demo gate-in takes from the demo's registers: the depot, the ship's call and the truck.
struct Chegada {
    int depotId = 0, navId = 0, portId = 0, termId = 0, transpId = 0;
    QString viagem, placa, cpf, motorista;
};

// A unit discharged from the ship some hours ago by the server's clock, through the discharge gate-in's
// own save (the unit's register row, the visit with its cargo, ship, port, terminal and truck, the
// driver, the integration row, the interchange number and the log rows). A unit with an open visit
// is left as it is.
void visita(db::Connection& c, const Chegada& ch, const QString& prefixoSerie, int tipoId, int armId, int horas)
{
    const QString numero = prefixoSerie + QString::number(DigitoCntr(prefixoSerie));
    // Any visit of the unit, open or closed: a unit the clerk has since released is not brought back
    // by a second load.
    if (idDe(c, QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero}))
        return;
    const QDateTime agora = c.agoraServidor().addSecs(-3600 * horas);
    dados::Descarga d;
    d.numero = numero;
    d.entrada = QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
    d.depotId = ch.depotId;
    d.typeId = tipoId;
    d.transpId = ch.transpId;
    d.armId = armId;
    d.tara = 2200;
    d.mgw = 30480;
    d.fabricacao = QDate(2019, 5, 1);
    d.cpf = ch.cpf;
    d.motorista = ch.motorista;
    d.placa = ch.placa;
    d.observacao = QStringLiteral("DEMONSTRACAO");
    d.usuario = QStringLiteral("DEMO");
    d.termId = ch.termId;
    d.navId = ch.navId;
    d.portId = ch.portId;
    d.viagem = ch.viagem;
    dados::DescargaGravada g = dados::gravaDescarga(c, d);
    dados::numeraDescarga(c, g);
}

// A row of a repair code list (damage, location, repair, component, unit of measure), by its code.
int codigoReparo(db::Connection& c, const QString& tabela, const QString& prefixo, const QString& codigo, const QString& nome)
{
    return registro(c, QStringLiteral("SELECT %1_ID FROM %2 WHERE %1_CODE = ?").arg(prefixo, tabela),
                    QStringLiteral("INSERT INTO %2 (%1_CODE, %1_NOME) VALUES (?, ?)").arg(prefixo, tabela), {codigo, nome});
}

// A service of the catalogue: a structure service of dry units, of the component and repair given.
// classe: the service class (SERV_TIPO), 'L' for a washing; empty for a repair.
int servico(db::Connection& c, const QString& codigo, const QString& nome, const QString& nomePort, int repairId, int repcomId,
            int measuId, const QString& tipoCalculo, const QString& classe = {})
{
    const int id = registro(c, QStringLiteral("SELECT SERV_ID FROM SERVICOS WHERE SERV_CODE = ?"),
                            QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_NOME_PORT, REPAIR_ID, REPCOM_ID, MATER_ID, MEASU_ID, "
                                           "SERV_TP_EQUIP, SERV_TP_SERV, SERV_TP_CALC) VALUES (?, ?, ?, ?, ?, 13, ?, 'CON', 'E', ?)"),
                            {codigo, nome, nomePort, repairId, repcomId, measuId, tipoCalculo});
    if (!classe.isEmpty())
        c.exec(QStringLiteral("UPDATE SERVICOS SET SERV_TIPO = ? WHERE SERV_ID = ? AND SERV_TIPO IS NULL"), {classe, id});
    return id;
}

// One item of a line's repair price table, written as the price table's item and step editors write
// it: the service priced by measure on units and reefers, at the damage locations given, with its
// price steps (measure up to, hours, value). A service the line's table already prices is left as it is.
struct Passo {
    double ate, horas, valor;
};
void itemDaTabela(db::Connection& c, int armId, int servId, const QString& codigo, const QString& descricao, int measuId,
                  const QString& tipoCalculo, const QStringList& locais, std::initializer_list<Passo> passos)
{
    if (dados::servicoNaTabela(c, armId, servId))
        return;
    dados::ItemTabela item;
    item.armId = armId;
    item.servId = servId;
    item.codigo = codigo;
    item.descricao = descricao;
    item.tipoMedida = tipoCalculo;
    item.quantidade = 1;
    item.measuId = measuId;
    item.dataTabela = c.agoraServidor().date();
    item.parametro = QStringLiteral("MED");
    item.tipos = {QStringLiteral("CON"), QStringLiteral("REF")};
    item.locais = locais;
    const qint64 reparm = dados::gravaItem(c, item);
    for (const Passo& p : passos) {
        dados::PassoPreco passo;
        passo.reparmId = reparm;
        passo.armId = armId;
        passo.quantidade = p.ate;
        passo.horas = p.horas;
        passo.valor = p.valor;
        dados::gravaPasso(c, passo);
    }
}

// What the estimate screens read of a line: the estimate code's prefix and counter, the hour rates,
// the franchises, the unit of the measures typed and the currency. Values already set are kept.
void parametrosDeEstimativa(db::Connection& c, int armId, const QString& prefixo)
{
    c.exec(QStringLiteral("UPDATE ARMADOR SET ARM_DEPOT_TERM = COALESCE(ARM_DEPOT_TERM, ?), ARM_SEQ_EST = COALESCE(ARM_SEQ_EST, 0), "
                          "ARM_HH = COALESCE(ARM_HH, 25), ARM_HH_REEF = COALESCE(ARM_HH_REEF, 35), "
                          "ARM_FRANQUIA = COALESCE(ARM_FRANQUIA, 150), ARM_FRANQUIA_REF = COALESCE(ARM_FRANQUIA_REF, 300), "
                          "ARM_UND = COALESCE(ARM_UND, 'CM'), ARM_MOEDA_ARM = COALESCE(ARM_MOEDA_ARM, 'BRL') WHERE ARM_ID = ?"),
           {prefixo, armId});
}

// The demo's repair tariff: the code lists a surveyor types (damages, locations, repairs, components,
// units), two side-panel services of the catalogue and, for each line, its estimate settings and a
// price table pricing both services by measure.
void tarifaDeReparo(db::Connection& c, const QList<QPair<int, QString>>& linhas)
{
    codigoReparo(c, QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG"), QStringLiteral("DT"), QStringLiteral("AMASSADO"));
    codigoReparo(c, QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG"), QStringLiteral("HO"), QStringLiteral("FURADO"));
    codigoReparo(c, QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG"), QStringLiteral("CK"), QStringLiteral("TRINCADO"));
    // Locations: the first two characters name the part of the unit the price table is used at. The
    // line editors' location list opens on the part of a name the surveyor types, so every part of a
    // dry unit has its locations, named after the part (side, door, front, roof, floor).
    const QList<std::tuple<const char*, const char*, const char*>> locais = {
        {"LB1N", "LADO ESQUERDO INFERIOR 1", "LADO ESQUERDO INFERIOR"},
        {"LT1N", "LADO ESQUERDO SUPERIOR 1", "LADO ESQUERDO SUPERIOR"},
        {"RB1N", "LADO DIREITO INFERIOR 1", "LADO DIREITO INFERIOR"},
        {"RT1N", "LADO DIREITO SUPERIOR 1", "LADO DIREITO SUPERIOR"},
        {"DB1N", "PORTA INFERIOR ESQUERDA", "PORTA INFERIOR"},
        {"DT1N", "PORTA SUPERIOR ESQUERDA", "PORTA SUPERIOR"},
        {"FB1N", "FRENTE INFERIOR ESQUERDA", "FRENTE INFERIOR"},
        {"FT1N", "FRENTE SUPERIOR ESQUERDA", "FRENTE SUPERIOR"},
        {"TX1N", "TETO 1", "TETO"},
        {"BX1N", "PISO 1", "PISO"},
    };
    QStringList partes;
    for (const auto& [codigo, nome, parte] : locais) {
        codigoReparo(c, QStringLiteral("REPARO_LOCAL"), QStringLiteral("LOCAL"), QString::fromLatin1(codigo), QString::fromLatin1(nome));
        const QString p = QString::fromLatin1(codigo).left(2);
        partes << p;
        if (!idDe(c, QStringLiteral("SELECT COUNT(*) FROM LOCAL_DESCRICAO WHERE LOCAL_DESC_CODE = ?"), {p}))
            c.exec(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES (?, ?)"), {p, QString::fromLatin1(parte)});
    }
    const int desempenar = codigoReparo(c, QStringLiteral("REPARO_REPAIR"), QStringLiteral("REPAIR"), QStringLiteral("SN"), QStringLiteral("DESEMPENAR"));
    const int remendo = codigoReparo(c, QStringLiteral("REPARO_REPAIR"), QStringLiteral("REPAIR"), QStringLiteral("PA"), QStringLiteral("REMENDAR"));
    const int painel = codigoReparo(c, QStringLiteral("REPARO_COMPONENT"), QStringLiteral("REPCOM"), QStringLiteral("PAA"),
                                    QStringLiteral("PAINEL LATERAL"));
    const int cm2 = codigoReparo(c, QStringLiteral("REPARO_MEASUREMENT"), QStringLiteral("MEASU"), QStringLiteral("CM2"),
                                 QStringLiteral("CENTIMETRO QUADRADO"));
    const int sn = servico(c, QStringLiteral("PAASN"), QStringLiteral("SIDE PANEL STRAIGHTEN"), QStringLiteral("DESEMPENAR PAINEL LATERAL"),
                           desempenar, painel, cm2, QStringLiteral("Q"));
    const int pa = servico(c, QStringLiteral("PAAPA"), QStringLiteral("SIDE PANEL PATCH"), QStringLiteral("REMENDAR PAINEL LATERAL"), remendo,
                           painel, cm2, QStringLiteral("Q"));
    // The washing of a whole unit, one service per size: the washing class ('L') that the washing
    // register looks for, at the location of the whole unit (EXXX) with the damage "dirty" (DY). The
    // line's description is the name the estimate line's save knows a washing by, and the washing
    // prices of the depot (LAVAGEM) are what its washing row takes.
    codigoReparo(c, QStringLiteral("REPARO_DAMAGE"), QStringLiteral("DAMAG"), QStringLiteral("DY"), QStringLiteral("SUJO"));
    codigoReparo(c, QStringLiteral("REPARO_LOCAL"), QStringLiteral("LOCAL"), QStringLiteral("EXXX"), QStringLiteral("CONTAINER INTEIRO"));
    if (!idDe(c, QStringLiteral("SELECT COUNT(*) FROM LOCAL_DESCRICAO WHERE LOCAL_DESC_CODE = 'EX'"), {}))
        c.exec(QStringLiteral("INSERT INTO LOCAL_DESCRICAO (LOCAL_DESC_CODE, LOCAL_DESC_NOME) VALUES ('EX', 'CONTAINER INTEIRO')"));
    const int lavar = codigoReparo(c, QStringLiteral("REPARO_REPAIR"), QStringLiteral("REPAIR"), QStringLiteral("LV"), QStringLiteral("LAVAR"));
    const int unidade = codigoReparo(c, QStringLiteral("REPARO_COMPONENT"), QStringLiteral("REPCOM"), QStringLiteral("CXX"),
                                     QStringLiteral("CONTAINER"));
    const int un = codigoReparo(c, QStringLiteral("REPARO_MEASUREMENT"), QStringLiteral("MEASU"), QStringLiteral("UN"), QStringLiteral("UNIDADE"));
    const int lav20 = servico(c, QStringLiteral("LAV20"), QStringLiteral("WASHING 20 UNIT"), QStringLiteral("LAVAGEM CONTAINER 20"), lavar,
                              unidade, un, QStringLiteral("U"), QStringLiteral("L"));
    const int lav40 = servico(c, QStringLiteral("LAV40"), QStringLiteral("WASHING 40 UNIT"), QStringLiteral("LAVAGEM CONTAINER 40"), lavar,
                              unidade, un, QStringLiteral("U"), QStringLiteral("L"));
    // Washing prices: chemical 20 and 40 feet, then plain 20 and 40 feet.
    const std::pair<int, double> precosLavagem[] = {{1, 120}, {2, 180}, {3, 60}, {4, 90}};
    for (const auto& [lavId, preco] : precosLavagem)
        c.exec(QStringLiteral("UPDATE LAVAGEM SET LAV_VALOR = ? WHERE LAV_ID = ? AND LAV_VALOR IS NULL"), {preco, lavId});

    for (const auto& [arm, prefixo] : linhas) {
        parametrosDeEstimativa(c, arm, prefixo);
        itemDaTabela(c, arm, sn, QStringLiteral("PAASN"), QStringLiteral("DESEMPENAR PAINEL LATERAL"), cm2, QStringLiteral("Q"), partes,
                     {{900, 1.0, 30}, {3600, 1.5, 55}, {10000, 2.5, 90}});
        itemDaTabela(c, arm, pa, QStringLiteral("PAAPA"), QStringLiteral("REMENDAR PAINEL LATERAL"), cm2, QStringLiteral("Q"), partes,
                     {{900, 1.5, 60}, {3600, 2.5, 120}, {10000, 4.0, 210}});
        itemDaTabela(c, arm, lav20, QStringLiteral("LAV20"), QStringLiteral("WASHING 20 UNIT"), un, QStringLiteral("U"), {QStringLiteral("EX")},
                     {{1, 0.5, 60}});
        itemDaTabela(c, arm, lav40, QStringLiteral("LAV40"), QStringLiteral("WASHING 40 UNIT"), un, QStringLiteral("U"), {QStringLiteral("EX")},
                     {{1, 1.0, 90}});
    }
}

// A unit in the depot surveyed sound some hours after its gate-in, through the sound-unit survey's
// own save and its log row: it is available ("OK") for the shipment road. A unit already surveyed is
// left as it is.
void vistoriaOk(db::Connection& c, const QString& prefixoSerie, int usuaId, const QString& login, int horasDepois)
{
    const QString numero = prefixoSerie + QString::number(DigitoCntr(prefixoSerie));
    dados::GravacaoEstimativaOk g;
    {
        db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.ARM_ID, R.CARG_ID, R.DATA_IN, C.CNTR_TARA, C.CNTR_PAYLOAD, C.CNTR_MFR_DATE, "
                                           "C.MATER_ID FROM CNTR_RUN R JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                           "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' AND R.CRUN_STATUS = 'WS'"),
                            {numero});
        if (!l.proxima())
            return;
        const QDateTime vistoria = l.dataHora(QStringLiteral("DATA_IN")).addSecs(3600 * horasDepois);
        g.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        g.vistoria = QDateTime(vistoria.date(), QTime(vistoria.time().hour(), vistoria.time().minute()));
        g.armId = l.inteiro(QStringLiteral("ARM_ID"));
        g.cargId = l.inteiro(QStringLiteral("CARG_ID"));
        g.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
        g.mgw = l.numero(QStringLiteral("CNTR_PAYLOAD"));
        g.tara = l.numero(QStringLiteral("CNTR_TARA"));
        g.materId = l.nulo(QStringLiteral("MATER_ID")) ? 13 : l.inteiro(QStringLiteral("MATER_ID"));
    }
    if (idDe(c, QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {g.crunId}))
        return;
    g.referencia = numero.left(4) + QLatin1Char(' ') + numero.mid(4, 6) + QLatin1Char('-') + numero.right(1);
    g.usuaId = usuaId;
    g.csc = QStringLiteral("ACEP");
    const dados::ResultadoEstimativaOk r = dados::gravaEstimativaOk(c, g);
    dados::insereLog(c, {g.referencia, QStringLiteral("Estimativa Ok - Talvik"), r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                         login, QStringLiteral("Estimativa")});
}

// The lessor's documents, written through their screens' own saves: an on-hire reservation of five
// 20-foot units of the lessor for the line, with the lessor's units in the depot attached (what the
// on-hire release takes), and an off-hire
// authorisation of the line's return of one unit of the lessor (what the off-hire gate-in receives),
// the unit registered as the authorisation's expected-unit dialog registers it. Documents already
// there are left as they are.
void documentosDoLeasing(db::Connection& c, int locadora, int linha, int tipoId)
{
    const QDate hoje = c.agoraServidor().date();
    // The days the lessor's documents run, which the leasing screens and releases count.
    c.exec(QStringLiteral("UPDATE ARMADOR SET ARM_ONHIRE_DIAS = COALESCE(ARM_ONHIRE_DIAS, 90), "
                          "ARM_OFFHIRE_DIAS = COALESCE(ARM_OFFHIRE_DIAS, 30) WHERE ARM_ID = ?"),
           {locadora});
    // Both documents of the lessor's one contract with the line, from today.
    const auto cabecalho = [&](dados::CabecalhoLeasingAGravar& h, const QString& numero, int meses) {
        h.numero = numero;
        h.data = hoje;
        h.expira = hoje.addMonths(meses);
        h.armId = linha;
        h.leasId = locadora;
        h.contrato = QStringLiteral("CTR-DEMO-01");
        h.alteracao = c.agoraServidor();
        h.usuario = QStringLiteral("DEMO");
    };
    if (!dados::reservaOnHire(c, kReservaOnHireDemo)) {
        dados::ReservaOnHireAGravar r;
        cabecalho(r, kReservaOnHireDemo, 3);
        // The lessor's units in the depot, attached as the reservation's screen attaches them.
        db::Leitor v = c.le(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE ARM_ID = ? AND CRUN_COMPLETED = 'F' ORDER BY CRUN_NUMERO"),
                            {locadora});
        while (v.proxima())
            r.visitas.append(v.inteiro(QStringLiteral("CRUN_ID")));
        const dados::ReservaOnHireGravada g = dados::gravaReservaOnHire(c, r);
        dados::LinhaTipoAGravar l;
        l.onhireId = g.id;
        l.tipoId = tipoId;
        l.qtd = 5;
        l.documento = QStringLiteral("20DC");
        l.usuario = QStringLiteral("DEMO");
        dados::gravaLinhaTipoOnHire(c, l);
    }
    if (!dados::autorizacaoOffHire(c, kAutorizacaoOffHireDemo)) {
        dados::UnidadeOffHireAGravar u;
        u.numero = kUnidadeOffHireDemo;
        u.tipoId = tipoId;
        u.tara = 2200;
        u.usuario = QStringLiteral("DEMO");
        const dados::UnidadeOffHireGravada unidade = dados::gravaUnidadeOffHire(c, u);
        // The plate data the pre-gate survey asks, as the demo's other units carry it; the
        // authorisation records only the type and the tare.
        c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 30480, CNTR_MFR_DATE = ?, MATER_ID = 13 WHERE CNTR_ID = ? "
                              "AND CNTR_PAYLOAD IS NULL"),
               {QDate(2019, 5, 1), unidade.cntrId});
        dados::AutorizacaoAGravar a;
        cabecalho(a, kAutorizacaoOffHireDemo, 1);
        dados::LinhaOffHireAGravar l;
        l.cntrId = unidade.cntrId;
        a.linhas = {l};
        dados::gravaAutorizacaoOffHire(c, a);
    }
}

int perfil(db::Connection& c, const QString& descricao)
{
    const QString busca = QStringLiteral("SELECT ACES_ID FROM ACESSOS WHERE ACES_DESCRICAO = ? AND SIST_ID = ?");
    if (const int id = idDe(c, busca, {descricao, kSistema}))
        return id;
    c.exec(QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (?, ?)"), {kSistema, descricao});
    return idDe(c, busca, {descricao, kSistema});
}

void usuario(db::Connection& c, const QString& login, const QString& nome, const QString& senha, bool master,
             int acesso, int depot)
{
    if (idDe(c, QStringLiteral("SELECT USUA_ID FROM USUARIOS WHERE USUA_LOGIN = ?"), {login}))
        return;
    const int id = int(ProximoCodigo(c, QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID")));
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_SENHA, USUA_MASTER, USUA_ATIVO, ACES_ID, DEPOT_ID) "
                          "VALUES (?, ?, ?, ?, ?, NULL, ?, ?)"),
           {id, login, nome, GeraSenhaArmazenada(senha), master ? 1 : 0, acesso, depot});
    const int usac = int(ProximoCodigo(c, QStringLiteral("USUA_ACES"), QStringLiteral("USAC_ID")));
    c.exec(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) VALUES (?, ?, ?)"), {usac, acesso, id});
}

// The top menus of a clerk's day whose every item the ordinary profile gets: receipts, releases
// (with the pre-registrations), the survey and estimate menu, and the reports.
const char* const kMenusDoConferente[] = {"mnuReceb", "mnuLiber", "mnuEst", "mnuRelA"};

QString menuDeTopo(const ItemMenu& item)
{
    const ItemMenu* i = &item;
    while (i && !i->pai.isEmpty())
        i = itemMenu(i->pai);
    return i ? i->nome : QString();
}

void direitos(db::Connection& c, int acesso)
{
    QList<Direito> todos(std::begin(kDireitosComum), std::end(kDireitosComum));
    QList<QByteArray> nomes;
    for (const ItemMenu& item : itensMenu())
        for (const char* topo : kMenusDoConferente)
            if (menuDeTopo(item) == QLatin1String(topo))
                nomes.append(item.nome.toLatin1());
    for (const QByteArray& n : std::as_const(nomes))
        todos.append({n.constData(), true, true});
    for (const Direito& d : std::as_const(todos)) {
        const ItemMenu* item = itemMenu(QString::fromLatin1(d.item));
        if (!item)
            continue;
        if (idDe(c, QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO WHERE ACES_ID = ? AND ITAC_DESCRICAO = ?"),
                 {acesso, item->nome}))
            continue;
        const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        c.exec(QStringLiteral("INSERT INTO ITENS_ACESSO (ACES_ID, ITAC_DESCRICAO, ITAC_VISIVEL, ITAC_HABILITADO, ITAC_INCLUSAO, "
                              "ITAC_ALTERACAO, ITAC_EXCLUSAO, ITAC_TITULO, ITAC_ORDEM) VALUES (?, ?, ?, ?, '1', '1', '1', ?, ?)"),
               {acesso, item->nome, flag(d.visivel), flag(d.habilitado), tituloSemAtalho(item->titulo), item->helpContextId});
    }
}

}  // namespace

QString carregaDadosDemo(db::Connection& c)
{
    c.transaction([&] {
        const int santos = porto(c, QStringLiteral("BRSSZ"), QStringLiteral("SANTOS"));
        const int rio = porto(c, QStringLiteral("BRRIO"), QStringLiteral("RIO DE JANEIRO"));
        const int depotSantos = deposito(c, QStringLiteral("SSZ01"), QStringLiteral("DEPOT SANTOS"), santos);
        const int depotRio = deposito(c, QStringLiteral("RIO01"), QStringLiteral("DEPOT RIO DE JANEIRO"), rio);
        // The name the receipts print for the depot, its address lines and the address its receipts'
        // QR code points to (a demonstration address).
        c.exec(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_RAZAO_APELIDO = COALESCE(DEPOT_RAZAO_APELIDO, ?), "
                              "DEPOT_END = COALESCE(DEPOT_END, 'AV. PORTUARIA DEMO 100'), DEPOT_CID = COALESCE(DEPOT_CID, 'SANTOS'), "
                              "DEPOT_ESTADO = COALESCE(DEPOT_ESTADO, 'SP'), "
                              "DEPOT_END_API_IN_EIR_QRCODE = COALESCE(DEPOT_END_API_IN_EIR_QRCODE, ?) WHERE DEPOT_ID = ?"),
               {QStringLiteral("DEPOT SANTOS DEMO"), QStringLiteral("https://eir.demo.invalid/in?k="), depotSantos});
        c.exec(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_RAZAO_APELIDO = COALESCE(DEPOT_RAZAO_APELIDO, ?), "
                              "DEPOT_END = COALESCE(DEPOT_END, 'RUA DO CAIS DEMO 200'), DEPOT_CID = COALESCE(DEPOT_CID, 'RIO DE JANEIRO'), "
                              "DEPOT_ESTADO = COALESCE(DEPOT_ESTADO, 'RJ') WHERE DEPOT_ID = ?"),
               {QStringLiteral("DEPOT RIO DEMO"), depotRio});
        const int admin = perfil(c, kPerfilAdmin);
        const int comum = perfil(c, kPerfilComum);
        direitos(c, comum);
        usuario(c, kLoginMaster, QStringLiteral("Usuario Master de Demonstracao"), kSenhaMaster, true, admin, depotSantos);
        usuario(c, kLoginComum, QStringLiteral("Operador de Demonstracao"), kSenhaComum, false, comum, depotSantos);

        // The configuration row of the demo depot, as the administrator would make it: the first row,
        // which names the company that report headers print and numbers the gate documents.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO")).toInt() == 0)
            c.exec(QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_FIRMA, CONF_PATH, "
                                  "CONF_TERMO_LOCAL, CONF_INTERCAMBIO) VALUES (?, 'DEPOT', 'DEMONSTRACAO', 'DEPOT DEMONSTRACAO', '', '', 0)"),
                   {depotSantos});

        const int dry20 = tipo(c, QStringLiteral("20DC"), QStringLiteral("20 DRY CONTAINER"), 20, QStringLiteral("S"));
        const int reefer40 = tipo(c, QStringLiteral("40RH"), QStringLiteral("40 REEFER HIGH CUBE"), 40, QStringLiteral("R"));
        // The lines' own codes of the types, by which the daily workbooks group the stock.
        c.exec(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_COD_ARM = 'DC' WHERE TYPE_ID = ? AND TYPE_COD_ARM IS NULL"), {dry20});
        c.exec(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_COD_ARM = 'RH' WHERE TYPE_ID = ? AND TYPE_COD_ARM IS NULL"), {reefer40});
        const int azul = armador(c, QStringLiteral("LAZ"), QStringLiteral("LINHA AZUL NAVEGACAO"));
        const int mare = armador(c, QStringLiteral("MAR"), QStringLiteral("MARE ALTA SHIPPING"));
        const int locadora = armador(c, QStringLiteral("LOC"), QStringLiteral("LOCADORA DEMO LEASING"), QStringLiteral("L"));
        const int planilha = armador(c, kLinhaPlanilhaDemo, QStringLiteral("LINHA HPL DEMONSTRACAO"));

        // The cargo type every gate-in writes (the schema's active row 1), and the class "OUTROS" the
        // receipt pre-registration gives a new row (added as it adds it), both offered for the lines'
        // bookings, pre-registrations and pre-estimates.
        const int carga = idDe(c, QStringLiteral("SELECT CARG_ID FROM CARGAS WHERE CARG_ID = 1"), {});
        if (!idDe(c, QStringLiteral("SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE IN ('OU', 'OUT')"), {}))
            c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('OU', 'OUTROS', 'T')"));
        const int outros = idDe(c, QStringLiteral("SELECT MIN(CARG_ID) FROM CARGAS WHERE CARG_CODE IN ('OU', 'OUT')"), {});
        // The class the release pre-registration gives a truck of an on-hire or sale reservation.
        if (!idDe(c, QStringLiteral("SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE = 'OUT'"), {}))
            c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('OUT', 'OUTROS LEASING', 'T')"));
        // The lessor's too: its bookings, pre-registrations and leasing documents take them.
        for (const int arm : {azul, mare, locadora, planilha})
            for (const int cg : {carga, outros})
                if (cg && !idDe(c, QStringLiteral("SELECT COUNT(*) FROM ARMADOR_CARGA WHERE ARM_ID = ? AND CARG_ID = ?"), {arm, cg}))
                    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, ?)"), {arm, cg});

        // The depot's workshop, which the workshop entry and the repair screens offer.
        registro(c, QStringLiteral("SELECT OFIC_ID FROM OFICINAS WHERE OFIC_CODE = ?"),
                 QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES (?, ?)"),
                 {QStringLiteral("OFD"), QStringLiteral("OFICINA DE DEMONSTRACAO")});

        Chegada ch;
        ch.depotId = depotSantos;
        ch.portId = santos;
        ch.navId = codigoNome(c, QStringLiteral("NAVIOS"), QStringLiteral("NAV"), QStringLiteral("AZMAR"), QStringLiteral("AZUL MARINER"));
        ch.termId = codigoNome(c, QStringLiteral("TERMINAIS"), QStringLiteral("TERM"), QStringLiteral("TDEMO"),
                               QStringLiteral("TERMINAL DE DEMONSTRACAO"));
        ch.transpId = codigoNome(c, QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP"), QStringLiteral("TRD"),
                                 QStringLiteral("TRANSPORTADORA DEMO"));
        ch.viagem = QStringLiteral("001S");
        ch.placa = kPlacaDemo;
        ch.cpf = kCpfDemo;
        ch.motorista = kMotoristaDemo;
        const int cliente = codigoNome(c, QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE"), QStringLiteral("EXPD"),
                                       QStringLiteral("EXPORTADORA DEMO"));
        // The drivers of the demo's trucks, registered as the gates register them.
        for (const CaminhaoDemo& t : {kCaminhaoDescarga, kCaminhaoDevolucao, kCaminhaoExportacao, kCaminhaoEmbarque, kCaminhaoExpress,
                                  kCaminhaoLeasing})
            if (!idDe(c, QStringLiteral("SELECT MOTO_ID FROM MOTORISTAS WHERE MOTO_CPF = ?"), {t.cpf}))
                c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME, TRANSP_ID) VALUES (?, ?, ?, ?)"),
                       {t.cpf, t.cpf, t.motorista, ch.transpId});

        visita(c, ch, QStringLiteral("LAZU100001"), dry20, azul, 3);
        visita(c, ch, QStringLiteral("LAZU100002"), dry20, azul, 20);
        // One sound unit of the blue line for each shipment road (express, shipment, export).
        visita(c, ch, QStringLiteral("LAZU100003"), dry20, azul, 19);
        visita(c, ch, QStringLiteral("LAZU100004"), dry20, azul, 18);
        visita(c, ch, QStringLiteral("MARU200001"), reefer40, mare, 5);
        // The lessor's units in the depot.
        visita(c, ch, QStringLiteral("LOCU300001"), dry20, locadora, 30);
        visita(c, ch, QStringLiteral("LOCU300002"), dry20, locadora, 28);
        // The unit of the line whose workbook is set up, in today's moves.
        visita(c, ch, QStringLiteral("HPLU500001"), dry20, planilha, 2);

        // An export booking of the blue line on the ship's next call, with balance for ten 20-foot units.
        int bkg = idDe(c, QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?"), {kBookingDemo});
        if (!bkg) {
            c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CARG_ID, CLIENTE_ID, NAV_ID, VIAGEM, "
                                  "PORT_ID_DESC_OUT, PORT_ID_DEST_OUT, BKG_EXPORTADOR) VALUES (?, 0, ?, ?, ?, ?, '002N', ?, ?, ?)"),
                   {kBookingDemo, azul, carga ? QVariant(carga) : QVariant(QMetaType::fromType<int>()), cliente, ch.navId, santos, rio,
                    QStringLiteral("EXPORTADORA DEMO")});
            bkg = idDe(c, QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?"), {kBookingDemo});
            c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                  "VALUES (?, ?, ?, 10, 0, 10)"),
                   {bkg, dry20, depotSantos});
        }

        // A booking of the blue line for the shipment of empties on the ship's next call, with balance
        // for ten 20-foot units: what the shipment releases take.
        if (!idDe(c, QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?"), {kBookingEmbarqueDemo})) {
            c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CARG_ID, NAV_ID, VIAGEM, PORT_ID_DESC_OUT, PORT_ID_DEST_OUT) "
                                  "VALUES (?, 2, ?, ?, ?, '002N', ?, ?)"),
                   {kBookingEmbarqueDemo, azul, carga ? QVariant(carga) : QVariant(QMetaType::fromType<int>()), ch.navId, rio, rio});
            const int emb = idDe(c, QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?"), {kBookingEmbarqueDemo});
            c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                  "VALUES (?, ?, ?, 10, 0, 10)"),
                   {emb, dry20, depotSantos});
        }

        // Both demo bookings as the booking screen saves them: client, terminal and classification
        // (a booking an older demo wrote without them gets them).
        c.exec(QStringLiteral("UPDATE BOOKING SET CLIENTE_ID = COALESCE(CLIENTE_ID, ?), TERM_ID = COALESCE(TERM_ID, ?), "
                              "BKG_TESTADO = COALESCE(BKG_TESTADO, 'N') WHERE BKG_NUMERO IN (?, ?)"),
               {cliente, ch.termId, kBookingDemo, kBookingEmbarqueDemo});

        // The repair tariff of every demo line, and one unit of the blue line surveyed sound, ready to
        // be shipped. The surveyor is the ordinary demo user: its profile is the database's second one,
        // and profiles 2 and 9 are those the estimate screens offer as surveyors.
        tarifaDeReparo(c, {{azul, QStringLiteral("LAZ")}, {mare, QStringLiteral("MAR")}, {locadora, QStringLiteral("LOC")},
                           {planilha, QStringLiteral("HPL")}});
        documentosDoLeasing(c, locadora, azul, dry20);
        const int vistoriador = idDe(c, QStringLiteral("SELECT USUA_ID FROM USUARIOS WHERE USUA_LOGIN = ?"), {kLoginComum});
        vistoriaOk(c, QStringLiteral("LAZU100002"), vistoriador, kLoginComum, 2);
        vistoriaOk(c, QStringLiteral("LAZU100003"), vistoriador, kLoginComum, 2);
        vistoriaOk(c, QStringLiteral("LAZU100004"), vistoriador, kLoginComum, 2);
        // The lessor's units surveyed sound too: only an available unit goes on hire.
        vistoriaOk(c, QStringLiteral("LOCU300001"), vistoriador, kLoginComum, 3);
        vistoriaOk(c, QStringLiteral("LOCU300002"), vistoriador, kLoginComum, 3);

        // A box of export seals of the blue line in the demo depot.
        if (!idDe(c, QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE WHERE ARM_ID = ? AND DEPOT_ID = ? AND ALC_REF = 'CX-DEMO'"),
                  {azul, depotSantos})) {
            c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_LACRE_LETRA, ALC_LACRE_INI, ALC_LACRE_FIN) "
                                  "VALUES (?, ?, 'CX-DEMO', 'LAZ', '1001', '1020')"),
                   {azul, depotSantos});
            const int caixa = idDe(c, QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE WHERE ARM_ID = ? AND DEPOT_ID = ? AND ALC_REF = 'CX-DEMO'"),
                                   {azul, depotSantos});
            for (int n = 1001; n <= 1020; ++n)
                c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, ?, ?)"),
                       {caixa, QStringLiteral("LAZ%1").arg(n), n, depotSantos});
        }
    });
    return QStringLiteral("Dados de demonstração carregados.\n"
                          "  Usuário master (todos os menus): login %1, senha %2\n"
                          "  Usuário comum (perfil %3):  login %4, senha %5")
        .arg(kLoginMaster, kSenhaMaster, kPerfilComum, kLoginComum, kSenhaComum);
}

}  // namespace qv
