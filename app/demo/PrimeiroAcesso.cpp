/*
 * Turns the typed values into the rows a first login needs, in two stages. The values are
 * normalised and checked first, without touching the database; then one transaction confirms that
 * no user exists, finds or inserts the depot and the profile, and writes the user with the ids
 * obtained. Both stages refuse through the same helper, whose exception carries the text to show.
 */
#include "demo/PrimeiroAcesso.h"

#include "common/ProximoCodigo.h"
#include "common/dados/Usuarios.h"
#include "shell/Direitos.h"
#include "shell/Login.h"
#include "shell/Senha.h"

#include <stdexcept>

namespace qv {

namespace {

const QString kPerfilAdministrador = QStringLiteral("ADMINISTRADOR");

void exige(bool condicao, const QString& motivo)
{
    if (!condicao)
        throw std::invalid_argument(motivo.toStdString());
}

}  // namespace

void criaPrimeiroAcesso(db::Connection& c, const PrimeiroAcesso& p)
{
    // Limits are tested on the normalised text, the form that gets stored: " dep01 " counts as the
    // 5 characters of "DEP01".
    const QString code = p.depotCode.trimmed().toUpper();
    const QString nomeDepot = p.depotNome.trimmed().toUpper();
    const QString login = p.login.trimmed().toUpper();
    // A blank name falls back to the login, already in capitals; a typed name keeps its case.
    const QString nome = p.nome.trimmed().isEmpty() ? login : p.nome.trimmed();
    exige(!code.isEmpty() && code.size() <= 10, QStringLiteral("Informe o código do depósito (até 10 caracteres)."));
    exige(!nomeDepot.isEmpty() && nomeDepot.size() <= 30, QStringLiteral("Informe o nome do depósito (até 30 caracteres)."));
    exige(!login.isEmpty() && login.size() <= 20, QStringLiteral("Informe o login do usuário master (até 20 caracteres)."));
    exige(nome.size() <= 40, QStringLiteral("O nome do usuário master tem no máximo 40 caracteres."));
    // Outer spaces don't count towards the 8, yet the password is hashed below exactly as typed,
    // spaces included.
    exige(p.senha.trimmed().size() >= 8, QStringLiteral("A senha do usuário master precisa ter ao menos 8 caracteres."));

    c.transaction([&] {
        // Comes before the first write, so a refusal here has inserted nothing.
        exige(c.scalar(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")).toInt() == 0,
              QStringLiteral("O banco já tem usuários: o primeiro acesso já foi criado. Cadastre os demais pela tela de usuários."));
        // A depot already holding this code is reused as it stands; the name given is then
        // ignored.
        QVariant depot = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = ?"), {code});
        if (!depot.isValid() || depot.isNull())
            depot = c.scalar(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_RAZAO_APELIDO, DEPOT_ATIVO) "
                                            "VALUES (?, ?, ?, 1) RETURNING DEPOT_ID"),
                             {code, nomeDepot, nomeDepot});
        QVariant perfil = c.scalar(QStringLiteral("SELECT ACES_ID FROM ACESSOS WHERE ACES_DESCRICAO = ? AND SIST_ID = ?"),
                                   {kPerfilAdministrador, kSistema});
        if (!perfil.isValid() || perfil.isNull())
            perfil = c.scalar(QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (?, ?) RETURNING ACES_ID"),
                              {kSistema, kPerfilAdministrador});
        // Every right of the menu, so that the users the administrator binds to this profile (the only
        // one there is at first) can work at once; narrower profiles are made in the profile screen.
        dados::gravaDireitosDoPerfil(c, perfil.toInt(), todosOsDireitosDoMenu());
        // Taken before the insert because the link row below needs the same id.
        const qint64 id = ProximoCodigo(c, QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"));
        c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_SENHA, USUA_MASTER, USUA_ATIVO, ACES_ID, DEPOT_ID) "
                              "VALUES (?, ?, ?, ?, 1, NULL, ?, ?)"),
               {id, login, nome, GeraSenhaArmazenada(p.senha), perfil, depot});
        // The profile is recorded twice, in the user's own row and in this link.
        const qint64 usac = ProximoCodigo(c, QStringLiteral("USUA_ACES"), QStringLiteral("USAC_ID"));
        c.exec(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) VALUES (?, ?, ?)"), {usac, perfil, id});
    });
}

}  // namespace qv
