#pragma once

// The fixture of the booking screens' tests: the registers a booking names (lines, client, ship, ports,
// terminal, cargo classes of the line, container types, depots) and the steps a user takes on the
// booking form and its type-line editor.

#include "TelaPlanejamento.h"

#include "containers/regras/Instrucoes.h"
#include "planning/frmBkgTpCntr.h"
#include "planning/frmZIRBooking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace qv::test {

using plan::frmBkgTpCntr;
using plan::frmZIRBooking;

class TesteBooking : public TestePlanejamento {
protected:
    void SetUp() override
    {
        TestePlanejamento::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'SANTOS', 1), "
                               "(2, 'RIO', 'RIO DE JANEIRO', 1)"));
        sessao().DepotId = 1;
        sessao().AcessoId = -1;
        seco = tipoCntr(QStringLiteral("22G1"), QStringLiteral("DRY 20"));
        reefer = tipoCntr(QStringLiteral("45R1"), QStringLiteral("REEFER 40"), QStringLiteral("R"));
        msc = armador(QStringLiteral("MSC"), QStringLiteral("MSC LINE"));
        maersk = armador(QStringLiteral("MAE"), QStringLiteral("MAERSK"));
        cliente = insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('EXP', 'EXPORTADORA SA') RETURNING CLIENTE_ID"));
        insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('OUT', 'OUTROS') RETURNING CLIENTE_ID"));
        navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('NV1', 'MSC AURORA') RETURNING NAV_ID"));
        santos = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
        roterda = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('NLRTM', 'ROTTERDAM') RETURNING PORT_ID"));
        terminal = insere(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('TCP', 'TERMINAL DE CONTEINERES') RETURNING TERM_ID"));
        outros = insere(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME) VALUES ('OU', 'OUTRAS') RETURNING CARG_ID"));
        for (const qint64 carga : {qint64(1), outros})
            executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, ?)"), {msc, carga});
        avisos.clear();
        frmZIRBooking::defineAvisoRestricao([this](qint64 a, qint64 p) {
            if (RestricaoPortoArmador(db(), a, p))
                avisos.append({a, p});
        });
    }

    void TearDown() override
    {
        frmZIRBooking::defineAvisoRestricao({});
        TestePlanejamento::TearDown();
    }

    frmZIRBooking* abre()
    {
        f = guarda(new frmZIRBooking);
        mostra(f);
        return f;
    }

    // Types a booking number and leaves the box (the look-up).
    void procura(const QString& numero)
    {
        digita(f, QStringLiteral("txtNBooking"), numero);
        foca(f, QStringLiteral("cboStatus"));
    }

    // Types a value into a box and leaves it for the form's observation box (its focus-loss check runs).
    void preenche(const QString& caixa, const QString& texto)
    {
        digita(f, caixa, texto);
        foca(f, QStringLiteral("chkProprio"));
    }

    void escolheIndice(const QString& combo, int i) { acha<QComboBox>(f, combo)->setCurrentIndex(i); }

    // An export booking's header: line, client, ship, voyage, both ports, cargo and classification.
    void cabecalhoExportacao()
    {
        escolheIndice(QStringLiteral("cboTipo"), 0);
        preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
        preenche(QStringLiteral("txtCodCliente"), QStringLiteral("EXP"));
        preenche(QStringLiteral("txtCodNav"), QStringLiteral("NV1"));
        preenche(QStringLiteral("txtViagem"), QStringLiteral("024E"));
        preenche(QStringLiteral("txtPortoDesc"), QStringLiteral("NLRTM"));
        preenche(QStringLiteral("txtPortoFinal"), QStringLiteral("BRSSZ"));
        preenche(QStringLiteral("txtCarga"), QStringLiteral("AL"));
        escolheIndice(QStringLiteral("cboTestado"), 1);
    }

    // The type-line editor the booking form opened.
    frmBkgTpCntr* editor()
    {
        frmBkgTpCntr* e = janelaAberta<frmBkgTpCntr>();
        if (e)
            mostra(e);
        return e;
    }

    // Opens the editor with a button of the type tab and fills it; `saidos` empty leaves the box as it is.
    frmBkgTpCntr* editaTipo(const QString& botao, const QString& tipo, const QString& qtd, const QString& saidos = {})
    {
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(0);
        clica(f, botao);
        frmBkgTpCntr* e = editor();
        if (!e) {
            ADD_FAILURE() << "o editor de tipo não abriu";
            return nullptr;
        }
        if (!tipo.isEmpty())
            digita(e, QStringLiteral("txtTpCntr"), tipo);
        digita(e, QStringLiteral("txtQtdBkg"), qtd);
        if (!saidos.isNull())
            digita(e, QStringLiteral("txtQtdBkgSaido"), saidos);
        foca(e, QStringLiteral("cboTpCntr"));
        return e;
    }

    // The cells of a type-grid row from "Código" to "Qtd.Reserv.".
    QStringList linhaTipos(int l)
    {
        auto* t = acha<QTableWidget>(f, QStringLiteral("msfStatus"));
        QStringList r;
        for (int c = frmZIRBooking::ColCodigo; c < t->columnCount(); ++c)
            r << (t->item(l, c) ? t->item(l, c)->text() : QString());
        return r;
    }

    int linhasTipos() { return acha<QTableWidget>(f, QStringLiteral("msfStatus"))->rowCount(); }

    static QStringList linhaGrade(QTableView* g, int l)
    {
        QStringList r;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            r << g->model()->index(l, c).data().toString();
        return r;
    }

    // A line's counts as stored: ordered, gone out, balance.
    QList<int> contagens(qint64 bkg, qint64 tipo)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ?"),
                           {bkg, tipo});
        if (!q.next())
            return {};
        return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};
    }

    // What a gate-out on a workstation does to a line (the release's own module is tested with the
    // gate-outs): one unit more gone out, the balance following.
    static void saidaNaLinha(db::Connection& c, qint64 bkg, qint64 tipo)
    {
        c.exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = COALESCE(BKGCNTR_QTDSAIDO, 0) + 1, "
                              "BKGCNTR_QTDSALDO = COALESCE(BKGCNTR_QTD, 0) - (COALESCE(BKGCNTR_QTDSAIDO, 0) + 1) WHERE BKG_ID = ? AND TYPE_ID = ?"),
               {bkg, tipo});
    }

    // A stored export booking of the line MSC.
    qint64 booking(const QString& numero, const QVariant& cliente = QVariant(), int tipo = 0)
    {
        return insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, "
                                     "PORT_ID_DESC_OUT, CARG_ID, BKG_TESTADO, BKG_SITUACAO, BKG_DT_INC) "
                                     "VALUES (?, ?, ?, ?, ?, '024E', ?, ?, 1, 'N', 'B', ?) RETURNING BKG_ID"),
                      {numero, tipo, msc, cliente.isValid() ? cliente : QVariant(this->cliente), navio, roterda, santos, QDate(2024, 3, 1)});
    }

    qint64 linha(qint64 bkg, qint64 tipo, int qtd, int saidos, const QVariant& depot = 1)
    {
        return insere(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING BKGCNTR_ID"),
                      {bkg, tipo, depot, qtd, saidos, qtd - saidos});
    }

    // Another workstation's gate-outs: the line's gone-out count becomes `saidos`, the balance following.
    void outraMudaSaidos(qint64 linha, int saidos)
    {
        auto outra = banco().outraConexao();
        outra->exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = ?, BKGCNTR_QTDSALDO = BKGCNTR_QTD - ? WHERE BKGCNTR_ID = ?"),
                    {saidos, saidos, linha});
    }

    frmZIRBooking* f = nullptr;
    qint64 seco = 0, reefer = 0, msc = 0, maersk = 0, cliente = 0, navio = 0, santos = 0, roterda = 0, terminal = 0, outros = 0;
    QList<QPair<qint64, qint64>> avisos;
};

}  // namespace qv::test
