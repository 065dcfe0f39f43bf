#include "planning/dados/Schedules.h"

#include "common/Gravacao.h"
#include "common/dados/Logs.h"
#include "common/Texto.h"
#include "common/dados/Containers.h"

namespace qv::dados {

namespace {

QVariant nuloInt()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

QVariant ouNulo(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v : nuloInt();
}

QString apara(const db::Leitor& l, const QString& coluna)
{
    return aparaEspacos(l.texto(coluna));
}

QString atividade(bool incluido)
{
    return incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");
}

const QString kTelaSchedule = QStringLiteral("Schedule");
const QString kTelaCntr = QStringLiteral("Schedule Descarga");
const QString kTelaExclusaoCntr = QStringLiteral("Schedule Desc");

}  // namespace

QString kCntrJaRelacionado(const QString& navio, const QString& viagem)
{
    return QStringLiteral("Container já relacionado no, navio \r\n") + aparaEspacos(navio) + QStringLiteral(" - ") + aparaEspacos(viagem) +
           QStringLiteral(" !");
}

std::optional<ScheduleLido> leScheduleDescarga(db::Connection& c, qint64 scheId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT S.SCHE_ID, S.NAV_ID, N.NAV_CODE, S.SCHE_VIAGEM, S.SCHE_DEADLINE, S.SCHE_ENT_NAVIO, "
                                       "S.SCHE_OPR_NAVIO, S.SCHE_20QTD, S.SCHE_40QTD, S.TERM_ID, T.TERM_CODE, S.ARM_ID, A.ARM_CODE, "
                                       "S.PORT_ID, P.PORT_CODE, S.DEPOT_ID FROM SCHEDULE S "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID "
                                       "LEFT JOIN ARMADOR A ON A.ARM_ID = S.ARM_ID LEFT JOIN PORTOS P ON P.PORT_ID = S.PORT_ID "
                                       "WHERE S.SCHE_ID = ?"),
                        {scheId});
    if (!l.proxima())
        return std::nullopt;
    ScheduleLido r;
    r.s.id = l.inteiro(QStringLiteral("SCHE_ID"));
    r.s.navId = l.inteiro(QStringLiteral("NAV_ID"));
    r.s.viagem = apara(l, QStringLiteral("SCHE_VIAGEM"));
    r.s.termId = l.inteiro(QStringLiteral("TERM_ID"));
    r.s.armId = l.nulo(QStringLiteral("ARM_ID")) ? QVariant() : QVariant(l.inteiro(QStringLiteral("ARM_ID")));
    r.s.portId = l.nulo(QStringLiteral("PORT_ID")) ? QVariant() : QVariant(l.inteiro(QStringLiteral("PORT_ID")));
    r.s.deadline = l.data(QStringLiteral("SCHE_DEADLINE"));
    r.s.atracacao = l.data(QStringLiteral("SCHE_ENT_NAVIO"));
    r.s.operacao = l.dataHora(QStringLiteral("SCHE_OPR_NAVIO"));
    r.s.qtd20 = int(l.inteiro(QStringLiteral("SCHE_20QTD")));
    r.s.qtd40 = int(l.inteiro(QStringLiteral("SCHE_40QTD")));
    r.s.depotId = l.valor(QStringLiteral("DEPOT_ID"));
    r.navCode = apara(l, QStringLiteral("NAV_CODE"));
    r.termCode = apara(l, QStringLiteral("TERM_CODE"));
    r.armCode = l.texto(QStringLiteral("ARM_CODE"));
    r.portCode = l.texto(QStringLiteral("PORT_CODE"));
    return r;
}

bool navioViagemCadastrado(db::Connection& c, qint64 navId, const QString& viagem, qint64 excetoId)
{
    return c.scalar(QStringLiteral("SELECT SCHE_ID FROM SCHEDULE WHERE NAV_ID = ? AND TRIM(SCHE_VIAGEM) = ? AND SCHE_ID <> ? LIMIT 1"),
                    {navId, aparaEspacos(viagem).toUpper(), excetoId})
        .isValid();
}

Gravado gravaScheduleDescarga(db::Connection& c, const ScheduleDescarga& s, const QString& documento, const QString& usuario)
{
    const QString viagem = aparaEspacos(s.viagem).toUpper();
    // Tested again here: another workstation may have saved the same ship and voyage since the form's
    // test; the unique index refuses the one that commits second.
    if (navioViagemCadastrado(c, s.navId, viagem, s.id))
        throw Recusa(kNavioViagemCadastrado);
    const QVariantList valores{s.navId,
                               viagem,
                               s.deadline,
                               s.atracacao,
                               s.operacao,
                               s.qtd20,
                               s.qtd40,
                               s.termId,
                               ouNulo(s.armId),
                               ouNulo(s.portId),
                               ouNulo(s.depotId)};
    Gravado g;
    if (s.id > 0) {
        QVariantList p = valores;
        p << s.id;
        if (c.exec(QStringLiteral("UPDATE SCHEDULE SET NAV_ID = ?, SCHE_VIAGEM = ?, SCHE_DEADLINE = ?, SCHE_ENT_NAVIO = ?, "
                                  "SCHE_OPR_NAVIO = ?, SCHE_20QTD = ?, SCHE_40QTD = ?, TERM_ID = ?, ARM_ID = ?, PORT_ID = ?, "
                                  "DEPOT_ID = ? WHERE SCHE_ID = ?"),
                   p)
                .numRowsAffected() > 0)
            g.id = s.id;
    }
    if (g.id == 0) {
        g.id = c.scalar(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, SCHE_DEADLINE, SCHE_ENT_NAVIO, SCHE_OPR_NAVIO, "
                                       "SCHE_20QTD, SCHE_40QTD, TERM_ID, ARM_ID, PORT_ID, DEPOT_ID) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING SCHE_ID"),
                        valores)
                   .toLongLong();
        g.incluido = true;
    }
    insereLog(c, {documento, kRotinaScheduleDescarga, atividade(g.incluido), usuario, kTelaSchedule});
    return g;
}

bool excluiScheduleDescarga(db::Connection& c, qint64 scheId)
{
    c.exec(QStringLiteral("DELETE FROM SCHEDULE_MOTO WHERE SCHE_ID = ?"), {scheId});
    c.exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE SCHE_ID = ?"), {scheId});
    return c.exec(QStringLiteral("DELETE FROM SCHEDULE WHERE SCHE_ID = ?"), {scheId}).numRowsAffected() > 0;
}

// ---------------------------------------------------------------------------------------------------
// Expected units

QList<CntrEsperado> cntrsDoScheduleDescarga(db::Connection& c, qint64 scheId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT E.SCNTR_ID, C.CNTR_NUMERO, C.CNTR_TARA, E.SCHE_SOLSERV, T.TYPE_CODE, T.TYPE_NOME, "
                                       "P.PORT_CODE, A.ARM_CODE FROM SCHE_CNTR E "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = E.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "INNER JOIN PORTOS P ON P.PORT_ID = E.PORT_ID INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID "
                                       "WHERE E.SCHE_ID = ? ORDER BY C.CNTR_NUMERO, E.SCNTR_ID"),
                        {scheId});
    QList<CntrEsperado> r;
    while (l.proxima()) {
        CntrEsperado e;
        e.scntrId = l.inteiro(QStringLiteral("SCNTR_ID"));
        e.armCode = apara(l, QStringLiteral("ARM_CODE"));
        e.numero = apara(l, QStringLiteral("CNTR_NUMERO"));
        e.tipoCode = apara(l, QStringLiteral("TYPE_CODE"));
        e.tipoNome = apara(l, QStringLiteral("TYPE_NOME"));
        e.tara = l.nulo(QStringLiteral("CNTR_TARA")) ? QString() : QString::number(l.numero(QStringLiteral("CNTR_TARA")));
        e.portCode = apara(l, QStringLiteral("PORT_CODE"));
        e.solicitacao = apara(l, QStringLiteral("SCHE_SOLSERV"));
        r.append(e);
    }
    return r;
}

QList<TotalPorTipo> totaisPorTipoDescarga(db::Connection& c, qint64 scheId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME, COUNT(*) AS QTD FROM SCHE_CNTR E "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = E.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID WHERE E.SCHE_ID = ? "
                                       "GROUP BY A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME ORDER BY A.ARM_CODE, T.TYPE_CODE"),
                        {scheId});
    QList<TotalPorTipo> r;
    while (l.proxima())
        r.append({apara(l, QStringLiteral("ARM_CODE")), apara(l, QStringLiteral("TYPE_CODE")), apara(l, QStringLiteral("TYPE_NOME")),
                  int(l.inteiro(QStringLiteral("QTD")))});
    return r;
}

ContagemSchedule contaCntrsDescarga(db::Connection& c, qint64 scheId)
{
    ContagemSchedule r;
    db::Leitor l = c.le(QStringLiteral("SELECT T.TYPE_TAM, COUNT(*) AS QTD FROM SCHE_CNTR E "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = E.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID WHERE E.SCHE_ID = ? GROUP BY T.TYPE_TAM"),
                        {scheId});
    while (l.proxima()) {
        r.algum = true;
        const QString tam = apara(l, QStringLiteral("TYPE_TAM"));
        const int qtd = int(l.inteiro(QStringLiteral("QTD")));
        if (tam == QLatin1String("20"))
            r.qtd20 = qtd;
        else if (tam == QLatin1String("40"))
            r.qtd40 = qtd;
    }
    r.total = int(c.scalar(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR WHERE SCHE_ID = ?"), {scheId}).toLongLong());
    return r;
}

QList<Motorista> motoristasDoScheduleDescarga(db::Connection& c, qint64 scheId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT MOTO_CPF, MOTO_NOME, PLACA FROM SCHEDULE_MOTO WHERE SCHE_ID = ? ORDER BY MOTO_NOME, SCHE_MOTO_ID"),
                        {scheId});
    QList<Motorista> r;
    while (l.proxima())
        r.append({apara(l, QStringLiteral("MOTO_CPF")), apara(l, QStringLiteral("MOTO_NOME")), apara(l, QStringLiteral("PLACA"))});
    return r;
}

std::optional<QString> solicitacaoDoCntrDescarga(db::Connection& c, qint64 scntrId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT SCHE_SOLSERV FROM SCHE_CNTR WHERE SCNTR_ID = ?"), {scntrId});
    if (!l.proxima())
        return std::nullopt;
    return apara(l, QStringLiteral("SCHE_SOLSERV"));
}

std::optional<RegistroCntr> registroDoCntr(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT C.CNTR_ID, C.CNTR_TARA, T.TYPE_CODE FROM CONTAINER C "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE C.CNTR_NUMERO = ? ORDER BY C.CNTR_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return RegistroCntr{l.inteiro(QStringLiteral("CNTR_ID")), apara(l, QStringLiteral("TYPE_CODE")), l.numero(QStringLiteral("CNTR_TARA"))};
}

QString recusaCntrDescarga(db::Connection& c, const QString& numero)
{
    if (c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND CRUN_NUMERO = ? LIMIT 1"), {numero}).isValid())
        return kCntrNoTerminal;
    if (c.scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'F' AND PRECAD_CONTAINER = ? LIMIT 1"), {numero})
            .isValid())
        return kCntrNoPrecadastro;
    return {};
}

Gravado gravaCntrDescarga(db::Connection& c, const CntrDescarga& u, const QString& usuario)
{
    const QString numero = aparaEspacos(u.numero).toUpper();
    // The form tested the number when its box was left; a unit received or pre-registered elsewhere
    // since then is refused here.
    const QString recusa = recusaCntrDescarga(c, numero);
    if (!recusa.isEmpty())
        throw Recusa(recusa);
    // One row per unit on a schedule: a second one would be counted twice and stay behind when the
    // gate-in takes the first.
    db::Leitor ja = c.le(QStringLiteral("SELECT N.NAV_NOME, S.SCHE_VIAGEM FROM SCHE_CNTR E INNER JOIN SCHEDULE S ON S.SCHE_ID = E.SCHE_ID "
                                        "INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID "
                                        "WHERE E.SCHE_ID = ? AND E.SCHE_NUMERO = ? AND E.SCNTR_ID <> ? LIMIT 1"),
                         {u.scheId, numero, u.scntrId});
    if (ja.proxima())
        throw Recusa(kCntrJaRelacionado(ja.texto(QStringLiteral("NAV_NOME")), ja.texto(QStringLiteral("SCHE_VIAGEM"))));

    UnidadeInformada ui;
    ui.numero = numero;
    ui.tipoId = u.tipoId;
    // A blank tare keeps a known unit's stored one; a unit registered here starts at 0.
    ui.tara = u.tara.isValid() ? u.tara : QVariant(0.0);
    ui.taraSoSeVazia = !u.tara.isValid();
    const UnidadeGravada g = registraContainerDesconhecido(c, ui);
    insereLog(c, {numero, kRotinaContainer, atividade(g.incluida), usuario, kTelaCntr});

    QString sol = aparaEspacos(u.solicitacao).toUpper();
    sol.remove(QLatin1Char('\''));
    sol = aparaEspacos(sol);
    const QVariant solicitacao = sol.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(sol);

    Gravado r;
    if (u.scntrId > 0 &&
        c.exec(QStringLiteral("UPDATE SCHE_CNTR SET SCHE_ID = ?, CNTR_ID = ?, PORT_ID = ?, ARM_ID = ?, SCHE_SOLSERV = ? WHERE SCNTR_ID = ?"),
               {u.scheId, g.id, ouNulo(u.portId), ouNulo(u.armId), solicitacao, u.scntrId})
                .numRowsAffected() > 0) {
        r.id = u.scntrId;
    } else {
        r.id = c.scalar(QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID, SCHE_TIPO, PORT_ID, ARM_ID, SCHE_SOLSERV) "
                                       "VALUES (?, ?, ?, 'V', ?, ?, ?) RETURNING SCNTR_ID"),
                        {u.scheId, numero, g.id, ouNulo(u.portId), ouNulo(u.armId), solicitacao})
                   .toLongLong();
        r.incluido = true;
    }
    insereLog(c, {numero, kRotinaCntrDescarga, atividade(r.incluido), usuario, kTelaCntr});
    return r;
}

bool excluiCntrDescarga(db::Connection& c, qint64 scntrId, const QString& numero, const QString& usuario)
{
    if (c.exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE SCNTR_ID = ?"), {scntrId}).numRowsAffected() == 0)
        return false;
    insereLog(c, {numero, kRotinaCntrDescarga, QStringLiteral("Exclusao"), usuario, kTelaExclusaoCntr});
    return true;
}

}  // namespace qv::dados
