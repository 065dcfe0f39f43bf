#include "demo/DadosDemo.h"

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

int armador(db::Connection& c, const QString& codigo, const QString& nome)
{
    return registro(c, QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?"),
                    QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_INTERNET) VALUES (?, ?, 'T', 'T')"),
                    {codigo, nome});
}

// An open gate-in visit of a unit (created with its register row), entered some hours ago by the
// server's clock, without its handling value: what the handling report lists.
void visita(db::Connection& c, const QString& prefixoSerie, int tipoId, int tamanho, int armId, int depotId, int horas)
{
    const QString numero = prefixoSerie + QString::number(DigitoCntr(prefixoSerie));
    if (idDe(c, QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero}))
        return;
    const int cntr = registro(c, QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"),
                              QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, ARM_ID, CNTR_TAM) VALUES (?, ?, ?, ?)"),
                              {numero, tipoId, armId, QString::number(tamanho)});
    c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                          "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, 'F', 'WS', 1, ?)"),
           {numero, cntr, depotId, armId, c.agoraServidor().addSecs(-3600 * horas)});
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
        visita(c, QStringLiteral("LAZU100001"), dry20, 20, azul, depotSantos, 3);
        visita(c, QStringLiteral("LAZU100002"), dry20, 20, azul, depotSantos, 20);
        visita(c, QStringLiteral("MARU200001"), reefer40, 40, mare, depotSantos, 5);
    });
    return QStringLiteral("Dados de demonstração carregados.\n"
                          "  Usuário master (todos os menus): login %1, senha %2\n"
                          "  Usuário comum (perfil %3):  login %4, senha %5")
        .arg(kLoginMaster, kSenhaMaster, kPerfilComum, kLoginComum, kSenhaComum);
}

}  // namespace qv
