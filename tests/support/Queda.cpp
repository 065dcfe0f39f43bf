#include "support/Queda.h"

#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

void encerraSessao(db::Connection& quem, db::Connection& outra)
{
    const qint64 pid = quem.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    ASSERT_TRUE(outra.scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}).toBool());
    for (int i = 0; i < 500; ++i) {
        if (outra.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}).toInt() == 0)
            return;
        QThread::msleep(10);
    }
    ADD_FAILURE() << "a sessão " << pid << " não terminou";
}

QString semComoDerrubar(db::Engine engine, const db::ConnectionSettings& s)
{
    if (engine != db::Engine::PostgreSQL)
        return QStringLiteral("um arquivo SQLite não depende da rede");
    if (s.servidor != QLatin1String("127.0.0.1") && s.servidor != QLatin1String("localhost"))
        return QStringLiteral("o servidor de teste não está neste computador");
    return {};
}

std::unique_ptr<db::Connection> Intermediario::conecta(db::ConnectionSettings s) const
{
    s.servidor = QStringLiteral("127.0.0.1");
    s.porta = porta_;
    return db::Connection::open(s);
}

namespace {

[[noreturn]] void falhaDeRede(const char* o_que)
{
    throw std::runtime_error(std::string("intermediário: ") + o_que + ": " + std::to_string(errno));
}

in_addr_t enderecoLocal(const QString& destino)
{
    if (destino == QLatin1String("127.0.0.1") || destino == QLatin1String("localhost"))
        return htonl(INADDR_LOOPBACK);
    throw std::runtime_error("intermediário: só repassa para o próprio computador (127.0.0.1)");
}

// Writes all of `n` bytes; false when the other side is gone.
bool escreveTudo(int fd, const char* p, ssize_t n)
{
    while (n > 0) {
        const ssize_t w = ::send(fd, p, size_t(n), MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= w;
    }
    return true;
}

}  // namespace

Intermediario::Intermediario(const QString& destino, int portaDestino) : destino_(destino), portaDestino_(portaDestino)
{
    enderecoLocal(destino_);
    abre();
}

Intermediario::~Intermediario()
{
    fecha();
    for (const int fd : ladosDoServidor_)
        ::close(fd);
}

void Intermediario::abre()
{
    if (thread_.joinable())
        return;
    cala_ = false;
    perdeCommit_ = 0;
    escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (escuta_ < 0)
        falhaDeRede("socket");
    const int sim = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(porta_));   // 0 the first time: any free port, kept afterwards
    if (::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escuta_, 16) != 0) {
        ::close(escuta_);
        escuta_ = -1;
        falhaDeRede("bind/listen");
    }
    socklen_t n = sizeof a;
    ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
    if (::pipe2(aviso_, O_CLOEXEC) != 0)
        falhaDeRede("pipe");
    thread_ = std::thread([this] { relata(); });
}

void Intermediario::cortaLigacoes()
{
    if (!thread_.joinable())
        return;
    const char c = 'c';
    while (::write(aviso_[1], &c, 1) < 0 && errno == EINTR) {
    }
}

void Intermediario::fecha()
{
    if (!thread_.joinable())
        return;
    const char c = 0;
    while (::write(aviso_[1], &c, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    ::close(aviso_[0]);
    ::close(aviso_[1]);
    aviso_[0] = aviso_[1] = -1;
}

// One thread relays every connection: it waits on the listening socket, the stop pipe and both ends of
// every pair, and copies what one end sends to the other. Everything it opened it closes on the way out,
// so the workstation and the server each see their link cut.
void Intermediario::relata()
{
    std::vector<std::pair<int, int>> pares;   // (workstation's end, server's end)
    // A commit whose answer is being lost: the server's end of its link (its first answer after the
    // commit says the commit is through).
    int servidorDoCommit = -1;
    const auto corta = [&](std::size_t i) {
        if (pares[i].second == servidorDoCommit)
            servidorDoCommit = -1;
        ::close(pares[i].first);
        if (mantemServidor_)
            ladosDoServidor_.push_back(pares[i].second);
        else
            ::close(pares[i].second);
        pares.erase(pares.begin() + std::ptrdiff_t(i));
    };
    // When the link of such a commit is cut, and whether the relay then goes on.
    std::optional<std::chrono::steady_clock::time_point> cortaEm;
    bool continuaDepois = false;
    for (;;) {
        if (cortaEm && std::chrono::steady_clock::now() >= *cortaEm) {
            cortaEm.reset();
            if (!continuaDepois)
                break;
            for (std::size_t i = pares.size(); i-- > 0;)
                corta(i);
            cala_ = false;
        }
        std::vector<pollfd> fds;
        fds.push_back({aviso_[0], POLLIN, 0});
        fds.push_back({escuta_, POLLIN, 0});
        for (const auto& [a, b] : pares) {
            fds.push_back({a, POLLIN, 0});
            fds.push_back({b, POLLIN, 0});
        }
        const int espera = cortaEm ? int(std::max<long long>(
                                         0, std::chrono::duration_cast<std::chrono::milliseconds>(*cortaEm - std::chrono::steady_clock::now()).count()))
                                   : -1;
        if (::poll(fds.data(), nfds_t(fds.size()), espera) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents) {
            char c = 0;
            if (::read(aviso_[0], &c, 1) == 1 && c == 'c') {
                // Cut what is relayed, keep listening; what comes next is answered again.
                for (std::size_t i = pares.size(); i-- > 0;)
                    corta(i);
                cala_ = false;
                continue;
            }
            break;
        }
        if (fds[1].revents & POLLIN) {
            const int entrada = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
            if (entrada >= 0) {
                const int saida = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in d{};
                d.sin_family = AF_INET;
                d.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                d.sin_port = htons(quint16(portaDestino_));
                if (saida >= 0 && ::connect(saida, reinterpret_cast<sockaddr*>(&d), sizeof d) == 0) {
                    pares.emplace_back(entrada, saida);
                } else {
                    if (saida >= 0)
                        ::close(saida);
                    ::close(entrada);
                }
            }
        }
        // From the last pair back, so that cutting one leaves the indexes of those still to see.
        for (std::size_t i = pares.size(); i-- > 0;) {
            const std::size_t k = 2 + 2 * i;
            if (k + 1 >= fds.size())
                continue;   // accepted in this round: not polled yet
            bool vivo = true;
            for (int lado = 0; lado < 2 && vivo; ++lado) {
                if (!fds[k + lado].revents)
                    continue;
                const int de = lado == 0 ? pares[i].first : pares[i].second;
                const int para = lado == 0 ? pares[i].second : pares[i].first;
                char buf[65536];
                const ssize_t r = ::recv(de, buf, sizeof buf, 0);
                if (r < 0 && errno == EINTR)
                    continue;
                // The server's answers are dropped while the relay is told to keep them back.
                vivo = r > 0 && (lado == 1 && cala_ ? true : escreveTudo(para, buf, r));
                if (vivo && lado == 0 && perdeCommit_ != 0 && std::string_view(buf, std::size_t(r)).find("COMMIT") != std::string_view::npos) {
                    continuaDepois = perdeCommit_ == 1;
                    perdeCommit_ = 0;
                    cala_ = true;
                    servidorDoCommit = pares[i].second;
                    // Only a server that never answers lets this run out (the test then fails).
                    cortaEm = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                }
                // The commit's answer, thrown away: the commit is stored, the link goes now.
                if (vivo && lado == 1 && de == servidorDoCommit) {
                    servidorDoCommit = -1;
                    cortaEm = std::chrono::steady_clock::now();
                }
            }
            if (!vivo)
                corta(i);
        }
    }
    for (std::size_t i = pares.size(); i-- > 0;)
        corta(i);
    ::close(escuta_);
    escuta_ = -1;
}

}  // namespace qv::test
