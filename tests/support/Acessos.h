/*
 * Surrounds a test database with the program's global state and seeds the rows that access tests
 * need. SetUp opens the database, then resets the session and registers the keyboard conventions
 * and shell forms; TearDown removes the main window before the database goes. The seeding helpers
 * that return ids are meant to be chained: a port id goes into a depot, then depot and profile ids
 * into a user.
 */
#pragma once

// Users, profiles, rights and depots for the tests of the login, the main window and the depot switch.

#include "shell/Formularios.h"
#include "shell/Menu.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QApplication>

namespace qv::test {

class TesteAcesso : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The session is global and outlives a test, so it is reset here and again in TearDown.
        // This also runs when the base has skipped, as it needs no database.
        sessao() = Sessao{};
        instalaConvencoesTeclado();
        registraFormulariosShell();
    }

    void TearDown() override
    {
        // The window goes while its connection is still open, since the base TearDown detaches and
        // destroys the database. Deleting null is harmless when a test made no window.
        delete principal();
        processa();
        sessao() = Sessao{};
        TesteBanco::TearDown();
    }

    // The code also serves as the name. The id is read back by code, so use a code once per test.
    int porto(const QString& codigo)
    {
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES (?, ?)"), {codigo, codigo});
        return db().scalar(QStringLiteral("SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = ?"), {codigo}).toInt();
    }

    // Without portoId a null QVariant is bound, which stores a depot with no port. The depot is
    // created active.
    int deposito(const QString& codigo, const QString& nome, const QVariant& portoId = QVariant())
    {
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, PORT_ID) VALUES (?, ?, 1, ?)"),
                {codigo, nome, portoId});
        return db().scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = ?"), {codigo}).toInt();
    }

    int perfil(const QString& descricao, int sistema = 2)
    {
        executa(QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (?, ?)"), {sistema, descricao});
        // Takes the highest id as the row just inserted, so descriptions may repeat.
        return db().scalar(QStringLiteral("SELECT MAX(ACES_ID) FROM ACESSOS")).toInt();
    }

    // A user; senha is the stored value as is (NULL for none).
    int usuario(const QString& login, const QString& nome, const QVariant& senha, const QVariant& master,
                const QVariant& ativo, const QVariant& acesso, const QVariant& depot)
    {
        // The id is chosen here and not by the database: an empty table gives 0 + 1 = 1.
        const int id = db().scalar(QStringLiteral("SELECT COALESCE(MAX(USUA_ID), 0) + 1 FROM USUARIOS")).toInt();
        executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_SENHA, USUA_MASTER, USUA_ATIVO, ACES_ID, DEPOT_ID) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, login, nome, senha, master, ativo, acesso, depot});
        return id;
    }

    // Adds a profile through USUA_ACES and leaves the ACES_ID in the user's own row alone.
    void perfilDoUsuario(int usuarioId, int acesso)
    {
        const int id = db().scalar(QStringLiteral("SELECT COALESCE(MAX(USAC_ID), 0) + 1 FROM USUA_ACES")).toInt();
        executa(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) VALUES (?, ?, ?)"), {id, acesso, usuarioId});
    }

    // Both flags are QVariant so that a test can also store NULL in them.
    void direito(int acesso, const QString& item, const QVariant& visivel, const QVariant& habilitado)
    {
        executa(QStringLiteral("INSERT INTO ITENS_ACESSO (ACES_ID, ITAC_DESCRICAO, ITAC_VISIVEL, ITAC_HABILITADO) VALUES (?, ?, ?, ?)"),
                {acesso, item, visivel, habilitado});
    }

    // Registers a plain form under every form name of the menu that no area has registered here, so
    // that rights alone decide what is enabled.
    static void registraTodosOsFormularios()
    {
        // Names already registered keep their own form; only the gaps get an empty QWidget.
        for (const ItemMenu& i : itensMenu())
            if (i.tipo == TipoItemMenu::Formulario && !formularioRegistrado(i.formulario))
                registraFormulario(i.formulario, [] { return new QWidget; });
    }
};

}  // namespace qv::test
