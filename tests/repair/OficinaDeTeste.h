#pragma once

// The small world of the workshop, washing, workshop-cancel and status screens: the estimate screen's
// world plus a standard dry type, a workshop and a washer, visits with their cargo, revisions dated as
// the tests need and lines with a responsibility code; the main window opened by a master user.

#include "EstimativaDeTeste.h"

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "repair/Reparo.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/Tela.h"

#include <QDateTime>
#include <memory>

namespace qv::test {

class MundoOficina : public MundoEstimativa {
protected:
    static constexpr qint64 kRespO = 1, kRespU = 2, kRespS = 3, kRespT = 4;

    void SetUp() override
    {
        MundoEstimativa::SetUp();
        if (IsSkipped())
            return;
        tipoStd = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TIPO, TYPE_ATIVO) "
                                        "VALUES ('22G0', '22G0', 'DRY 20', 'S', 'T') RETURNING TYPE_ID"));
        oficina = insere(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('OF1', 'OFICINA UM') RETURNING OFIC_ID"));
        lavador = insere(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('LV1', 'LAVADOR UM') RETURNING OFIC_ID"));
        executa(QStringLiteral("UPDATE SERVICOS SET SERV_TIPO = 'L', SERV_TP_EQUIP = 'CON' WHERE SERV_ID = ?"), {servLav});
        executa(QStringLiteral("UPDATE SERVICOS SET SERV_TP_EQUIP = 'CON' WHERE SERV_ID = ?"), {servSold});
        Sessao& s = sessao();
        s.DepotId = depot;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            principal.reset();
            processa();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoEstimativa::TearDown();
    }

    // A valid number of the prefix and serial (its check digit appended).
    static QString numero(const QString& dez) { return dez + QString::number(DigitoCntr(dez)); }

    // A unit's visit with cargo "AL", in a status, authorised an hour after the gate-in.
    qint64 visitaNoStatus(const QString& num, const QString& status, qint64 tipo = 0, qint64 armId = 0, const QString& completa = QStringLiteral("F"))
    {
        const qint64 crun = visitaDe(num, tipo ? tipo : tipoStd, entrada, armId, completa);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = 1, CRUN_STATUS = ?, CRUN_AUTREP_EST = ? WHERE CRUN_ID = ?"),
                {status, entrada.addSecs(3600), crun});
        return crun;
    }
    // A revision surveyed at `vistoria`, marked the latest or not.
    qint64 revisao(qint64 crun, int rev, const QDateTime& vistoria, int ultima = 1)
    {
        const qint64 e = estimativa(crun, arm, rev, QStringLiteral("D"), ultima);
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_REVISAO = ?, ESMT_DT_ORIGINAL = ? WHERE ESMT_ID = ?"), {vistoria, vistoria, e});
        return e;
    }
    struct Item {
        qint64 respoId = kRespO;
        QString responsavel = QStringLiteral("O");
        QString status = QStringLiteral("C");
        QVariant adicional;
        double horas = 1, hh = 10, material = 5;
        qint64 servId = 0;
    };
    void item(qint64 esmt, qint64 crun, int n, const Item& i)
    {
        const qint64 id = linhaEditor(esmt, crun, {n, i.servId, i.responsavel, i.adicional, i.horas, i.hh, i.material, i.status});
        executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET RESPO_ID = ? WHERE ITES_ID = ?"), {i.respoId, id});
    }
    QVariant coluna(const QString& col, qint64 crun) const
    {
        return valor(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(col), {crun});
    }
    QDateTime dataHora(const QString& col, qint64 crun) const { return db().dataHora(coluna(col, crun)); }

    template <class F>
    F* abre(const char* menu, const char* form)
    {
        principal->escolhe(QString::fromLatin1(menu));
        processa();
        return qobject_cast<F*>(principal->formularioAberto(QString::fromLatin1(form)));
    }

    std::unique_ptr<frmPrincipal> principal;
    const QDateTime entrada = QDateTime(QDate::currentDate().addDays(-3), QTime(8, 0));
    qint64 tipoStd = 0, oficina = 0, lavador = 0;
};

}  // namespace qv::test
