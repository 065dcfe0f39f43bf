#include "demo/DadosDemo.h"

#include "gate/dados/Descarga.h"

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
    if (idDe(c, QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {numero}))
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

void direitos(db::Connection& c, int acesso)
{
    for (const Direito& d : kDireitosComum) {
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
        deposito(c, QStringLiteral("RIO01"), QStringLiteral("DEPOT RIO DE JANEIRO"), rio);
        const int admin = perfil(c, kPerfilAdmin);
        const int comum = perfil(c, kPerfilComum);
        direitos(c, comum);
        usuario(c, kLoginMaster, QStringLiteral("Usuario Master de Demonstracao"), kSenhaMaster, true, admin, depotSantos);
        usuario(c, kLoginComum, QStringLiteral("Operador de Demonstracao"), kSenhaComum, false, comum, depotSantos);

        // The first configuration row names the company that report headers print; it belongs to the demo depot.
        c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = COALESCE(CONF_APELIDO, 'DEPOT'), "
                              "CONF_APELIDO_COMP = COALESCE(CONF_APELIDO_COMP, 'DEMONSTRACAO'), "
                              "DEPOT_ID = COALESCE(DEPOT_ID, ?) "
                              "WHERE CONF_ID = (SELECT MIN(CONF_ID) FROM CONFIGURACAO)"),
               {depotSantos});

        const int dry20 = tipo(c, QStringLiteral("20DC"), QStringLiteral("20 DRY CONTAINER"), 20, QStringLiteral("S"));
        const int reefer40 = tipo(c, QStringLiteral("40RH"), QStringLiteral("40 REEFER HIGH CUBE"), 40, QStringLiteral("R"));
        const int azul = armador(c, QStringLiteral("LAZ"), QStringLiteral("LINHA AZUL NAVEGACAO"));
        const int mare = armador(c, QStringLiteral("MAR"), QStringLiteral("MARE ALTA SHIPPING"));
        const int locadora = armador(c, QStringLiteral("LOC"), QStringLiteral("LOCADORA DEMO LEASING"), QStringLiteral("L"));

        // The cargo type every gate-in writes (the schema's active row 1), offered for the lines' bookings.
        const int carga = idDe(c, QStringLiteral("SELECT CARG_ID FROM CARGAS WHERE CARG_ID = 1"), {});
        for (const int arm : {azul, mare})
            if (carga && !idDe(c, QStringLiteral("SELECT COUNT(*) FROM ARMADOR_CARGA WHERE ARM_ID = ? AND CARG_ID = ?"), {arm, carga}))
                c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, ?)"), {arm, carga});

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
        // The driver of the demo truck, registered as the gates register him.
        if (!idDe(c, QStringLiteral("SELECT MOTO_ID FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfDemo}))
            c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME, TRANSP_ID) VALUES (?, ?, ?, ?)"),
                   {kCpfDemo, kCpfDemo, kMotoristaDemo, ch.transpId});

        visita(c, ch, QStringLiteral("LAZU100001"), dry20, azul, 3);
        visita(c, ch, QStringLiteral("LAZU100002"), dry20, azul, 20);
        visita(c, ch, QStringLiteral("MARU200001"), reefer40, mare, 5);
        // The lessor's units in the depot.
        visita(c, ch, QStringLiteral("LOCU300001"), dry20, locadora, 30);
        visita(c, ch, QStringLiteral("LOCU300002"), dry20, locadora, 28);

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
