#pragma once

// Fixture of the tests of a release pre-registration's papers: the pre-registration world with a ship,
// ports (one "TBN"), a terminal, an open-top type, a depot heading, copy counts and a roll printer; the
// Windows printer and the report engine's direct prints captured to PDFs, and the printer port "Lpt1"
// led to a file.

#include "support/ImpressaoDeTeste.h"
#include "support/PreCadastrosDeTeste.h"
#include "support/Relatorios.h"

#include "platform/printing/PortaImpressora.h"
#include "platform/report/ControleRelatorio.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

namespace qv::test {

inline constexpr qint64 kNavio = 30, kSantosPorto = 31, kTbn = 32, kTerminal = 33, kOpenTop = 503;
// 3 February 2026 at 14:05.
inline const QDateTime kMomentoTicket(QDate(2026, 2, 3), QTime(14, 5));

class TestePapeis : public MundoPreCadastros {
protected:
    void SetUp() override
    {
        MundoPreCadastros::SetUp();
        if (IsSkipped())
            return;
        sessaoAntes = sessao();
        sessao().UsuarioNome = QStringLiteral(" Ana Souza ");
        sessao().ModoImpressao = QStringLiteral("U");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser"), QStringLiteral("Bobina")},
                                                     QStringLiteral("Laser"));
        capturaRelatorios = std::make_unique<CapturaRelatorios>(relatorios);
        arquivoPorta = pasta.filePath(QStringLiteral("lpt1.txt"));
        impressao::definePorta(QStringLiteral("LPT1"), {impressao::DestinoPorta::Tipo::Arquivo, arquivoPorta});

        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'BOBINA', CONF_COPIA_INTER_PRE_EXP_DRY = 3, "
                               "CONF_COPIA_INTER_PRE_EXP_REF = 2, CONF_COPIA_RECUSA = 2"));
        executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_RAZAO_APELIDO = 'QUORVEL SANTOS', DEPOT_END = 'RUA DO PORTO 100', "
                               "DEPOT_CID = 'SANTOS', DEPOT_ESTADO = 'SP', DEPOT_CEP = '11010-000', DEPOT_TEL = '(13)3222-1111_' "
                               "WHERE DEPOT_ID = 1"));
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (30, 'MSCA', 'MSC ANNA')"));
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (31, 'BRSSZ', 'SANTOS'), (32, 'XXTBN', 'TBN')"));
        executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL PORTUARIO')"));
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(503, '22UT', 'OPEN TOP 20', 20, 'S')"));
        executa(QStringLiteral("UPDATE BOOKING SET NAV_ID = 30, VIAGEM = '123N', PORT_ID_DESC_OUT = 31, BKG_CARGA = 'CAFE EM GRAOS' "
                               "WHERE BKG_ID IN (101, 102)"));
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            impressao::definePorta(QStringLiteral("LPT1"), {impressao::DestinoPorta::Tipo::Dispositivo, QStringLiteral("/dev/lp0")});
            captura.reset();
            capturaRelatorios.reset();
            sessao() = sessaoAntes;
        }
        MundoPreCadastros::TearDown();
    }

    // A pre-registration of 3 February 2026 at 14:05 (by default export, booking BKG001, dry 22G1,
    // depot Santos, carrier TRANSPORTES MAR, driver JOSE DA SILVA, plate ABC1234), then the columns
    // given.
    qint64 pre(NovoPreCadastro p, const QVariantMap& colunas = {})
    {
        p.data = kMomentoTicket;
        const qint64 id = preCadastro(p);
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            executa(QStringLiteral("UPDATE PRECADASTRO SET %1 = ? WHERE PRECAD_ID = ?").arg(it.key()), {it.value(), id});
        return id;
    }

    // What the port file holds.
    QByteArray porta() const
    {
        QFile f(arquivoPorta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void esvaziaPorta() const { QFile::remove(arquivoPorta); }

    // The text of the port file as lines (CR LF ends each).
    QStringList linhasDaPorta() const
    {
        QString t = QString::fromLatin1(porta());
        if (t.endsWith(QLatin1String("\r\n")))
            t.chop(2);
        return t.isEmpty() ? QStringList() : t.split(QStringLiteral("\r\n"));
    }

    Sessao sessaoAntes;
    QTemporaryDir pasta;
    QStringList relatorios;   // the PDFs of the report engine's direct prints
    std::unique_ptr<CapturaRelatorios> capturaRelatorios;
    std::unique_ptr<CapturaImpressao> captura;
    QString arquivoPorta;
};

}  // namespace qv::test
