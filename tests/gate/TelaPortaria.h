#pragma once

// Fixture of the gate-in tests: a fresh database on each engine with the registers a discharge needs
// (depot, shipping line, ship, ports, terminal, carrier, types, a driver), the keyboard conventions and
// a logged-in clerk, and small helpers to seed units, discharge lists, pre-registrations and visits.

#include "common/Teclado.h"
#include "gate/frmRecDescVazios.h"
#include "gate/frmRecTransVz.h"
#include "common/Validadores.h"
#include "shell/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv::test {

// A container number with its ISO 6346 check digit: "MSCU123456" gives "MSCU1234565".
inline QString numeroComDigito(const QString& dez) { return dez + QString::number(DigitoCntr(dez)); }

class TestePortaria : public TesteBanco {
protected:
    static constexpr int kDeposito = 1, kLinha = 3, kNavio = 30, kPorto = 31, kTerminal = 33, kTransp = 10;
    static constexpr int kTipoDry = 501, kTipoReefer = 502, kTipoGens = 503;
    inline static const QString kCpf = QStringLiteral("12345678909");        // a valid CPF, registered
    inline static const QString kCpfNovo = QStringLiteral("11144477735");    // a valid CPF, not registered

    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        instalaConvencoesTeclado();
        sessaoAntes = sessao();
        sessao() = Sessao{};
        sessao().UsuarioLogin = QStringLiteral("CLERK");
        sessao().UsuarioNome = QStringLiteral("Ana Souza");
        sessao().DepotId = kDeposito;
        semeia();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            delete tela;
            tela = nullptr;
            processa();
            sessao() = sessaoAntes;
        }
        TesteBanco::TearDown();
    }

    void semeia()
    {
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'QUORVEL', CONF_INTERCAMBIO = 41, CONF_COPIA_INTER_IN = 1"));
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_RAZAO_APELIDO, DEPOT_END, DEPOT_CID, "
                               "DEPOT_ESTADO, DEPOT_CEP, DEPOT_TEL, DEPOT_CNPJ, DEPOT_END_API_IN_EIR_QRCODE, DEPOT_ATIVO) VALUES "
                               "(?, 'SSZ', 'DEPOT SANTOS', 'QUORVEL SANTOS', 'RUA DO PORTO 100', 'SANTOS', 'SP', '11010-000', "
                               "'(13)3222-1111', '12.345.678/0001-90', 'https://eir.quorvel.com.br/in?k=', 1)"),
                {kDeposito});
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (2, 'RIO', 'DEPOT RIO', 1)"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(?, 'MSC', 'MEDITERRANEAN SHIPPING COMPANY', 'A', 'T')"),
                {kLinha});
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(?, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"),
                {kTipoDry});
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(?, '45R1', 'REEFER HIGH CUBE 40 PES', 'REEFER 40', 40, 'R')"),
                {kTipoReefer});
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(?, 'GENS', 'GERADOR', 'GENSET', 20, 'G')"),
                {kTipoGens});
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_CNPJ) VALUES "
                               "(?, 'RAP', 'TRANSPORTES RAPIDO LTDA', '98.765.432/0001-10')"),
                {kTransp});
        executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (20, ?, ?, 'JOSE DA SILVA')"),
                {kCpf, kCpf});
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'MSCA', 'MSC ANNA')"), {kNavio});
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRSSZ', 'SANTOS')"), {kPorto});
        executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'BTP', 'BRASIL TERMINAL PORTUARIO')"),
                {kTerminal});
    }

    qint64 insere(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    qint64 unidade(const QString& numero, qint64 typeId = kTipoDry)
    {
        return insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE) "
                                     "VALUES (?, ?, 2200, 30480, ?) RETURNING CNTR_ID"),
                      {numero, typeId, QDate(2016, 7, 1)});
    }
    // The unit on the discharge list of ship kNavio, voyage "123N", terminal kTerminal (one schedule per
    // ship and voyage: a second unit joins the first one's).
    qint64 naDescarga(const QString& numero, qint64 cntrId)
    {
        const QVariant existente = valor(QStringLiteral("SELECT SCHE_ID FROM SCHEDULE WHERE NAV_ID = ? AND SCHE_VIAGEM = '123N'"), {kNavio});
        const qint64 sche = existente.isValid()
                                ? existente.toLongLong()
                                : insere(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, TERM_ID) VALUES (?, '123N', ?) RETURNING SCHE_ID"),
                                         {kNavio, kTerminal});
        return insere(QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID, PORT_ID, ARM_ID, SCHE_SOLSERV, SCHE_OBS) "
                                     "VALUES (?, ?, ?, ?, ?, 'SS-77', 'DESCARGA DO NAVIO') RETURNING SCNTR_ID"),
                      {sche, numero, cntrId, kPorto, kLinha});
    }
    // An open receipt pre-registration of the unit (kind 3, discharge, unless told).
    qint64 preCadastro(const QString& numero, const QString& status = QStringLiteral("AR"), int tipo = 3, int atividade = 1,
                       const QString& recusa = QStringLiteral("F"))
    {
        return insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TRANSP_ID, "
                                     "PRECAD_PLACA, PRECAD_RG, DEPOT_ID, PRE_STATUS, PRECAD_RECUSA, DATA_VIST) "
                                     "VALUES (?, ?, 'F', ?, ?, 'ABC1D23', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {tipo, atividade, numero, kTransp, kCpf, kDeposito, status, recusa, QDateTime(QDate(2025, 3, 1), QTime(9, 0))});
    }
    // A pre-estimate of the pre-registration with `linhas` damage lines: its next revision (0 for the
    // first), the one marked as the last, as a revision saved at the pre-gate leaves them.
    qint64 preEstimativa(qint64 precadId, int linhas)
    {
        const int revisao = valor(QStringLiteral("SELECT COALESCE(MAX(ESMT_REVISAO) + 1, 0) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"),
                                  {precadId})
                                .toInt();
        executa(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_ULT_REV = 0 WHERE PRECAD_ID = ?"), {precadId});
        const qint64 esmt = insere(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_CODIGO, ESMT_REVISAO, ESMT_ULT_REV, "
                                                  "ARM_ID, ESMT_VLR_TOT_PROP) VALUES (?, 'MSC00012', ?, 1, ?, 150.5) RETURNING ESMT_ID"),
                                   {precadId, revisao, kLinha});
        for (int i = 1; i <= linhas; ++i)
            executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, ITES_QUANT, ITES_COMPRIMENTO, "
                                   "ITES_VLR_TOT_GERAL, ITES_STATUS) VALUES (?, ?, ?, 1, ?, 50, 'C')"),
                    {esmt, precadId, i, 10 * i});
        return esmt;
    }
    // An open visit of another movement.
    qint64 visitaAberta(const QString& numero, qint64 cntrId, int atividade)
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN) "
                                     "VALUES (?, ?, 'F', ?, ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntrId, atividade, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30))});
    }

    QStringList logs() const { return linhasDoLog(); }

    // The server's now, to the minute.
    QDateTime agoraServidor()
    {
        const QDateTime a = db().agoraServidor();
        return QDateTime(a.date(), QTime(a.time().hour(), a.time().minute()));
    }

    template <class F>
    F* abre()
    {
        auto* f = new F;
        tela = f;
        mostra(f);
        return f;
    }
    // A fresh gate-in form of either kind in place of the one open (cases that run on both).
    void reabre(bool descarga)
    {
        delete tela;
        tela = nullptr;
        if (descarga)
            abre<frmRecDescVazios>();
        else
            abre<frmRecTransVz>();
    }
    QString texto(const QString& caixa) { return acha<QLineEdit>(tela, caixa)->text(); }
    // Types a value into a box and leaves it for another control (the box's focus-loss check runs).
    void preenche(const QString& caixa, const QString& v, const QString& proximo)
    {
        digita(tela, caixa, v);
        foca(tela, proximo);
    }

    Sessao sessaoAntes;
    QWidget* tela = nullptr;
};

}  // namespace qv::test
