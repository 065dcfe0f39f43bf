/*
 * Gives each gate document test a known database, session and set of printers, and puts the
 * session back afterwards. SetUp runs the base fixture, saves the session, starts the two
 * captures, seeds the registers and then takes the server's time. Tests add their own rows on top,
 * compose or print a document and compare the result with what was captured. The session outlives
 * the fixture, so it is saved before the first change and restored before the base is torn down.
 */
#pragma once

// Fixture of the gate document tests: registers seeded for receipts (two depots, lines and a lessor,
// types, units, carriers with and without a company number, a driver, ship, ports, terminal, clients),
// visits inserted column by column, the session of a clerk, and printing captured to PDFs.

#include "support/BancoDeTeste.h"
#include "support/ImpressaoDeTeste.h"
#include "support/Relatorios.h"

#include "platform/report/ControleRelatorio.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QPrinter>

#include <QVariantMap>

#include <memory>

namespace qv::test {

class TesteRecibos : public TesteBanco {
protected:
    // Depot 1 has every header value and both QR addresses; depot 2 has no nickname, no QR address and
    // no company number.
    static constexpr int kDeposito = 1, kDepositoSemQr = 2;
    static constexpr int kLinha = 3, kLessor = 7, kLinhaBooking = 8;
    static constexpr int kTipoDry = 501, kTipoReefer = 502;
    static constexpr int kTranspCnpj = 10, kTranspWeb = 11, kTranspSemCnpj = 12;
    static constexpr int kMotorista = 20;
    // The receipt's encoded text follows "k=" directly in the QR code.
    inline static const QString kEnderecoIn = QStringLiteral("https://eir.quorvel.com.br/in?k=");
    inline static const QString kEnderecoOut = QStringLiteral("https://eir.quorvel.com.br/out?k=");

    void SetUp() override
    {
        TesteBanco::SetUp();
        // Leaves before the session is copied, so sessaoAntes holds nothing useful after a skip;
        // TearDown makes the same check.
        if (IsSkipped())
            return;
        sessaoAntes = sessao();
        // The gate-in receipt prints this as "ANA SOUZA", so the blanks and lower case exercise
        // its trimming and upper-casing.
        sessao().UsuarioNome = QStringLiteral(" Ana Souza ");
        // In mode U an Intercambio::Entrada becomes jobs in captura; in mode L it goes to the
        // report engine and captura stays empty.
        sessao().ModoImpressao = QStringLiteral("U");
        // Laser is the default, so a job on BOBINA shows that CONF_PRINT was followed.
        captura = std::make_unique<CapturaImpressao>(
            QStringList{QStringLiteral("Laser"), QStringLiteral("BOBINA"), QStringLiteral("Etiquetas")}, QStringLiteral("Laser"));
        // The report engine's direct prints go to PDFs as well.
        capturaRelatorios = std::make_unique<CapturaRelatorios>(relatorios);
        semeia();
        // One reading serves both the inserted dates and the expected text, so a minute that
        // passes during the test cannot make them differ.
        agora = db().agoraServidor();
    }

    void TearDown() override
    {
        // After a skip, restoring would overwrite the live session with a default-constructed one.
        if (!IsSkipped()) {
            captura.reset();
            capturaRelatorios.reset();
            sessao() = sessaoAntes;
        }
        TesteBanco::TearDown();
    }

    void semeia()
    {
        // An update without a condition: the configuration row must already exist, or nothing here
        // would take effect. ' bobina ' has to match the printer BOBINA despite its blanks and
        // case.
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'QUORVEL', CONF_PRINT = ' bobina ', CONF_COPIA_INTER_IN = 2, "
                               "CONF_COPIA_INTER_OUT = 1"));
        // Several values carry padding that the documents drop: 'SANTOS   ' prints as SANTOS,
        // '(13)3222-1111_' without its underscore, and the entry QR address without its leading
        // blank.
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_RAZAO_APELIDO, DEPOT_END, DEPOT_CID, "
                               "DEPOT_ESTADO, DEPOT_CEP, DEPOT_TEL, DEPOT_CNPJ, DEPOT_END_API_IN_EIR_QRCODE, "
                               "DEPOT_END_API_OUT_EIR_QRCODE, DEPOT_ATIVO) VALUES (?, 'SSZ', 'DEPOT SANTOS', 'QUORVEL SANTOS', "
                               "'RUA DO PORTO 100', 'SANTOS   ', 'SP', '11010-000', '(13)3222-1111_', '12.345.678/0001-90', ?, ?, 1)"),
                {kDeposito, QStringLiteral(" ") + kEnderecoIn, kEnderecoOut + QStringLiteral(" ")});
        // An address of blanks counts as none, so this depot's receipt has no QR code; with
        // DEPOT_RAZAO_APELIDO null its heading falls back to MARVESSA.
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_END_API_IN_EIR_QRCODE, DEPOT_ATIVO) "
                               "VALUES (?, 'RIO', 'DEPOT RIO', '   ', 1)"),
                {kDepositoSemQr});
        for (const QVariantList& a : {QVariantList{kLinha, "MSC", "MEDITERRANEAN SHIPPING COMPANY", "A"},
                                      QVariantList{kLessor, "TEX", "TEXTAINER EQUIPMENT MANAGEMENT LIMITED", "L"},
                                      QVariantList{kLinhaBooking, "HLC", "HAPAG LLOYD", "A"}})
            executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, ?, ?, ?, 'T')"), a);
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(?, '22G1', 'DRY VAN 20 PES', 20, 'S')"),
                {kTipoDry});
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(?, '45R1', 'REEFER HIGH CUBE 40 PES MAQUINA CARRIER', 40, 'R')"),
                {kTipoReefer});
        // The QR text keeps the digits alone: 98765432000110.
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_CNPJ) VALUES "
                               "(?, 'RAP', 'TRANSPORTES RAPIDO LTDA', ' 98.765.432/0001-10 ')"),
                {kTranspCnpj});
        // A company number of blanks counts as missing, which sends the receipt to the web
        // registration below.
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_CNPJ) VALUES "
                               "(?, 'WEB', 'TRANSWEB CARGAS', '  ')"),
                {kTranspWeb});
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'SEM', 'SEM CNPJ')"),
                {kTranspSemCnpj});
        executa(QStringLiteral("INSERT INTO USUA_WEB (WEB_ID, WEB_CNPJ) VALUES (40, '11.222.333/0001-44')"));
        executa(QStringLiteral("INSERT INTO ITENS_WEB (WEB_ID, TRANSP_ID, ITENS_WEB_TIPO) VALUES (40, ?, 1)"), {kTranspSemCnpj});
        // Through this item, carrier 11 gets the number of registration 40, and its QR text starts
        // with 11222333000144.
        executa(QStringLiteral("INSERT INTO ITENS_WEB (WEB_ID, TRANSP_ID, ITENS_WEB_TIPO) VALUES (40, ?, 0)"), {kTranspWeb});
        executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_NOME) VALUES (?, '12345678909', 'JOSE DA SILVA')"),
                {kMotorista});
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (30, 'MSCA', 'MSC ANNA')"));
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (31, 'BRSSZ', 'SANTOS')"));
        // An import return through the port named TBN prints no PORTO line.
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (32, 'XXTBN', 'TBN')"));
        executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL PORTUARIO')"));
        // The name has 33 characters: the documents print the first 30, then "S A" on a line of
        // its own.
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (34, 'EXP', 'EXPORTADORA DE CAFE DO BRASIL S A')"));
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, CNTR_TARA, CNTR_PAYLOAD, TYPE_ID) VALUES "
                               "(1, 'MSCU1234565', 2200, 30480, ?)"),
                {kTipoDry});
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, CNTR_TARA, TYPE_ID) VALUES (2, 'MSCU7654321', 4800.5, ?)"),
                {kTipoReefer});
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) VALUES (3, 'GEN123456', ?)"), {kTipoDry});
    }

    // Inserts a visit with these columns (CRUN_COMPLETED 'F' unless given) and returns its id.
    int visita(int id, QVariantMap colunas)
    {
        // The map is a copy, so the caller's is untouched, and id replaces any CRUN_ID already in
        // it.
        colunas.insert(QStringLiteral("CRUN_ID"), id);
        if (!colunas.contains(QStringLiteral("CRUN_COMPLETED")))
            colunas.insert(QStringLiteral("CRUN_COMPLETED"), QStringLiteral("F"));
        QStringList nomes, marcas;
        QVariantList valores;
        // Names, marks and values grow in the same pass, which keeps each value under its column.
        // With id 100 and ARM_ID 3 the columns are ARM_ID,CRUN_COMPLETED,CRUN_ID and the values 3,
        // F, 100.
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
            nomes << it.key();
            marcas << QStringLiteral("?");
            valores << it.value();
        }
        executa(QStringLiteral("INSERT INTO CNTR_RUN (%1) VALUES (%2)").arg(nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                valores);
        return id;
    }

    // The document's lines as the PDF text gives them back: blanks collapsed, empty lines left out.
    static QStringList simplificadas(const QStringList& linhas)
    {
        QStringList l;
        // "CONTAINER  = X" becomes "CONTAINER = X", so a comparison through this helper checks
        // text and order but not alignment.
        for (const QString& s : linhas)
            if (!s.simplified().isEmpty())
                l.append(s.simplified());
        return l;
    }

    Sessao sessaoAntes;
    // Declared before capturaRelatorios, which fills it, and therefore destroyed after it.
    QStringList relatorios;   // the PDFs of the report engine's direct prints
    std::unique_ptr<CapturaRelatorios> capturaRelatorios;
    std::unique_ptr<CapturaImpressao> captura;
    QDateTime agora;
};

}  // namespace qv::test
