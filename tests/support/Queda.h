#pragma once

// Ways for a test to take the database server away from a workstation and give it back, without
// touching the shared test server: ending one session, or a relay on a loopback port that the test
// closes and opens again.

#include "platform/db/Connection.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace qv::test {

// Ends the session of `quem` from `outra` (pg_terminate_backend), as a server restart ends every
// session, and waits (a few seconds at most) until the server has let it go.
void encerraSessao(db::Connection& quem, db::Connection& outra);

// Relays the connections made to a loopback port of its own to a server on loopback (the test
// PostgreSQL). fecha() stops listening and cuts every relayed connection at once, as a network that
// drops; while closed, a connection to its port is refused at once; abre() listens again on the same
// port.
// Why a test that takes the server away from a workstation cannot run with these settings (a SQLite
// file depends on no network; the relay reaches only a server on this computer), or empty.
QString semComoDerrubar(db::Engine engine, const db::ConnectionSettings& s);

class Intermediario {
public:
    // Listens at once. Throws std::runtime_error when the destination is not a loopback address or
    // the port cannot be opened.
    Intermediario(const QString& destino, int portaDestino);
    ~Intermediario();
    Intermediario(const Intermediario&) = delete;
    Intermediario& operator=(const Intermediario&) = delete;

    int porta() const { return porta_; }
    // A connection with the settings `s`, through the relay to their server.
    std::unique_ptr<db::Connection> conecta(db::ConnectionSettings s) const;
    void abre();
    void fecha();
    // Cuts every relayed connection at once, as fecha() does, but goes on listening (and answering):
    // a new connection goes through at once.
    void cortaLigacoes();
    // The next COMMIT a workstation sends reaches the server, its answer is lost, and the link is cut
    // as soon as that answer has come (the commit is then stored, however long the server took): with
    // `servidorVolta` the relay goes on listening (a new connection goes through at once), otherwise
    // it stops as fecha() would (call fecha() and then abre() to bring it back).
    void perdeRespostaDoCommit(bool servidorVolta) { perdeCommit_ = servidorVolta ? 1 : 2; }
    // From now on a cut closes only the workstation's end of each link: the server's end stays open
    // (until the relay is destroyed), so the server goes on with the session as if nothing happened,
    // as when a network drops on the workstation's side.
    void mantemLadoDoServidor() { mantemServidor_ = true; }

private:
    void relata();

    QString destino_;
    int portaDestino_;
    int porta_ = 0;
    int escuta_ = -1;
    int aviso_[2] = {-1, -1};   // a byte written here stops the relay
    std::atomic<bool> cala_{false};
    std::atomic<int> perdeCommit_{0};   // 1: lose the next commit's answer, server back; 2: server away
    std::atomic<bool> mantemServidor_{false};
    std::vector<int> ladosDoServidor_;   // the server's ends kept open after a cut (the relay's thread)
    std::thread thread_;
};

}  // namespace qv::test
