#include "planning/dados/Schedules.h"

#include "common/Gravacao.h"
#include "common/dados/Logs.h"
#include "common/Texto.h"
#include "common/dados/Containers.h"
#include "containers/regras/Consultas.h"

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

// What both kinds of schedule hold alike (besides ID, VIAGEM, QTD20 and QTD40, their own columns under
// these names): the ship and terminal (a schedule without them is not found), line and port, with
// their codes, and the depot.
const QString kColunasDoSchedule = QStringLiteral("S.NAV_ID, N.NAV_CODE, S.TERM_ID, T.TERM_CODE, S.ARM_ID, A.ARM_CODE, S.PORT_ID, "
                                                  "P.PORT_CODE, S.DEPOT_ID");
const QString kJuntasDoSchedule = QStringLiteral("INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID "
                                                 "LEFT JOIN ARMADOR A ON A.ARM_ID = S.ARM_ID LEFT JOIN PORTOS P ON P.PORT_ID = S.PORT_ID");

// What both kinds of schedule hold alike, read from the row: the header and the codes of its pairs (the
// ship's and terminal's trimmed).
template <class Lido>
void leScheduleLido(const db::Leitor& l, Lido& r, bool aparaArmadorEPorto)
{
    r.s.id = l.inteiro(QStringLiteral("ID"));
    r.s.navId = l.inteiro(QStringLiteral("NAV_ID"));
    r.s.viagem = apara(l, QStringLiteral("VIAGEM"));
    r.s.termId = l.inteiro(QStringLiteral("TERM_ID"));
    r.s.qtd20 = int(l.inteiro(QStringLiteral("QTD20")));
    r.s.qtd40 = int(l.inteiro(QStringLiteral("QTD40")));
    r.s.depotId = l.valor(QStringLiteral("DEPOT_ID"));
    r.navCode = apara(l, QStringLiteral("NAV_CODE"));
    r.termCode = apara(l, QStringLiteral("TERM_CODE"));
    r.armCode = aparaArmadorEPorto ? apara(l, QStringLiteral("ARM_CODE")) : l.texto(QStringLiteral("ARM_CODE"));
    r.portCode = aparaArmadorEPorto ? apara(l, QStringLiteral("PORT_CODE")) : l.texto(QStringLiteral("PORT_CODE"));
}

// One schedule by its id: `sql` names its own columns ID, VIAGEM, QTD20 and QTD40, takes the columns both
// kinds share at %1 and their joins at %2; `resto` reads what the kind holds besides.
template <class Lido, class Resto>
std::optional<Lido> leSchedule(db::Connection& c, const QString& sql, qint64 scheId, bool aparaArmadorEPorto, Resto resto)
{
    db::Leitor l = c.le(sql.arg(kColunasDoSchedule, kJuntasDoSchedule), {scheId});
    if (!l.proxima())
        return std::nullopt;
    Lido r;
    leScheduleLido(l, r, aparaArmadorEPorto);
    resto(l, r);
    return r;
}

// A schedule's row rewritten in place with the save's values (the id last); false when it is gone.
bool reescreve(db::Connection& c, const QString& sql, const QVariantList& valores, qint64 id)
{
    QVariantList p = valores;
    p << id;
    return c.exec(sql, p).numRowsAffected() > 0;
}

// A row added with the save's values; the statement returns the new key.
Gravado insere(db::Connection& c, const QString& sql, const QVariantList& valores)
{
    return Gravado{c.scalar(sql, valores).toLongLong(), true};
}

// The columns both lists of a schedule's units show, read from the list's row.
template <class Unidade>
void leColunasDaUnidade(const db::Leitor& l, Unidade& e)
{
    e.armCode = apara(l, QStringLiteral("ARM_CODE"));
    e.numero = apara(l, QStringLiteral("CNTR_NUMERO"));
    e.tipoCode = apara(l, QStringLiteral("TYPE_CODE"));
    e.tipoNome = apara(l, QStringLiteral("TYPE_NOME"));
    e.tara = l.nulo(QStringLiteral("CNTR_TARA")) ? QString() : QString::number(l.numero(QStringLiteral("CNTR_TARA")));
    e.portCode = apara(l, QStringLiteral("PORT_CODE"));
}

// Where a kind of schedule keeps its units (program text, no values): the unit rows `E` with the
// schedule's key, the joins from a unit row to its type `T`, and the join to the line `A` counted.
struct UnidadesDoSchedule {
    QString tabela, chave, tipo, armador;
    bool tamanhoComArmador = false;   // the count per size leaves out a unit whose line row is missing
};

const UnidadesDoSchedule kUnidadesDescarga{
    QStringLiteral("SCHE_CNTR"), QStringLiteral("SCHE_ID"),
    QStringLiteral("INNER JOIN CONTAINER C ON C.CNTR_ID = E.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID"),
    QStringLiteral("INNER JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID"), true};
const UnidadesDoSchedule kUnidadesEmbarque{
    QStringLiteral("SCHE_CNTR_EXP"), QStringLiteral("SCHE_EXP_ID"),
    QStringLiteral("INNER JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                   "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID"),
    QStringLiteral("INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID"), false};

const UnidadesDoSchedule& unidadesDe(TipoSchedule tipo)
{
    return tipo == TipoSchedule::Descarga ? kUnidadesDescarga : kUnidadesEmbarque;
}

// The drivers a statement lists (MOTO_CPF, MOTO_NOME, PLACA).
QList<Motorista> motoristas(db::Connection& c, const QString& sql, const QVariantList& parametros)
{
    db::Leitor l = c.le(sql, parametros);
    QList<Motorista> r;
    while (l.proxima())
        r.append({apara(l, QStringLiteral("MOTO_CPF")), apara(l, QStringLiteral("MOTO_NOME")), apara(l, QStringLiteral("PLACA"))});
    return r;
}

}  // namespace

QString kCntrJaRelacionado(const QString& navio, const QString& viagem)
{
    return QStringLiteral("Container já relacionado no, navio \r\n") + aparaEspacos(navio) + QStringLiteral(" - ") + aparaEspacos(viagem) +
           QStringLiteral(" !");
}

QList<TotalPorTipo> totaisPorTipo(db::Connection& c, TipoSchedule tipo, qint64 scheId)
{
    const UnidadesDoSchedule& u = unidadesDe(tipo);
    db::Leitor l = c.le(QStringLiteral("SELECT A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME, COUNT(*) AS QTD FROM %1 E %2 %3 WHERE E.%4 = ? "
                                       "GROUP BY A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME ORDER BY A.ARM_CODE, T.TYPE_CODE")
                            .arg(u.tabela, u.tipo, u.armador, u.chave),
                        {scheId});
    QList<TotalPorTipo> r;
    while (l.proxima())
        r.append({apara(l, QStringLiteral("ARM_CODE")), apara(l, QStringLiteral("TYPE_CODE")), apara(l, QStringLiteral("TYPE_NOME")),
                  int(l.inteiro(QStringLiteral("QTD")))});
    return r;
}

ContagemSchedule contaCntrs(db::Connection& c, TipoSchedule tipo, qint64 scheId)
{
    const UnidadesDoSchedule& u = unidadesDe(tipo);
    ContagemSchedule r;
    db::Leitor l = c.le(QStringLiteral("SELECT T.TYPE_TAM, COUNT(*) AS QTD FROM %1 E %2 %3 WHERE E.%4 = ? GROUP BY T.TYPE_TAM")
                            .arg(u.tabela, u.tipo, u.tamanhoComArmador ? u.armador : QString(), u.chave),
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
    r.total = int(c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(u.tabela, u.chave), {scheId}).toLongLong());
    return r;
}

std::optional<ScheduleLido> leScheduleDescarga(db::Connection& c, qint64 scheId)
{
    // The line and port codes go to their boxes as stored.
    return leSchedule<ScheduleLido>(
        c,
        QStringLiteral("SELECT S.SCHE_ID AS ID, S.SCHE_VIAGEM AS VIAGEM, S.SCHE_20QTD AS QTD20, S.SCHE_40QTD AS QTD40, %1, "
                       "S.SCHE_DEADLINE, S.SCHE_ENT_NAVIO, S.SCHE_OPR_NAVIO FROM SCHEDULE S %2 WHERE S.SCHE_ID = ?"),
        scheId, false, [](const db::Leitor& l, ScheduleLido& r) {
            r.s.armId = l.nulo(QStringLiteral("ARM_ID")) ? QVariant() : QVariant(l.inteiro(QStringLiteral("ARM_ID")));
            r.s.portId = l.nulo(QStringLiteral("PORT_ID")) ? QVariant() : QVariant(l.inteiro(QStringLiteral("PORT_ID")));
            r.s.deadline = l.valor(QStringLiteral("SCHE_DEADLINE"));
            r.s.atracacao = l.valor(QStringLiteral("SCHE_ENT_NAVIO"));
            r.s.operacao = l.valor(QStringLiteral("SCHE_OPR_NAVIO"));
            r.s.qtd20 = l.valor(QStringLiteral("QTD20"));
            r.s.qtd40 = l.valor(QStringLiteral("QTD40"));
        });
}

bool navioViagemCadastrado(db::Connection& c, qint64 navId, const QString& viagem, qint64 excetoId)
{
    // The typed voyage trimmed against the stored one without its trailing blanks: a voyage stored with
    // leading blanks is another voyage.
    return c.scalar(QStringLiteral("SELECT SCHE_ID FROM SCHEDULE WHERE NAV_ID = ? AND RTRIM(SCHE_VIAGEM) = ? AND SCHE_ID <> ? LIMIT 1"),
                    {navId, aparaEspacos(viagem).toUpper(), excetoId})
        .isValid();
}

bool scheduleGravado(db::Connection& c, TipoSchedule tipo, qint64 id)
{
    return c.scalar(tipo == TipoSchedule::Descarga ? QStringLiteral("SELECT SCHE_ID FROM SCHEDULE WHERE SCHE_ID = ?")
                                                   : QStringLiteral("SELECT SCHE_EXP_ID FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"),
                    {id})
        .isValid();
}

Gravado gravaScheduleDescarga(db::Connection& c, const ScheduleDescarga& s, const QString& documento, const QString& usuario)
{
    // The repeated ship and voyage is only told when the voyage box is left in a new schedule: the
    // save tests nothing. The voyage is stored as typed (upper case, blanks kept).
    const QVariantList valores{s.navId,
                               s.viagem.toUpper(),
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
    if (s.id > 0 && reescreve(c,
                              QStringLiteral("UPDATE SCHEDULE SET NAV_ID = ?, SCHE_VIAGEM = ?, SCHE_DEADLINE = ?, SCHE_ENT_NAVIO = ?, "
                                             "SCHE_OPR_NAVIO = ?, SCHE_20QTD = ?, SCHE_40QTD = ?, TERM_ID = ?, ARM_ID = ?, PORT_ID = ?, "
                                             "DEPOT_ID = ? WHERE SCHE_ID = ?"),
                              valores, s.id))
        g.id = s.id;
    else
        g = insere(c,
                   QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, SCHE_DEADLINE, SCHE_ENT_NAVIO, SCHE_OPR_NAVIO, "
                                  "SCHE_20QTD, SCHE_40QTD, TERM_ID, ARM_ID, PORT_ID, DEPOT_ID) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING SCHE_ID"),
                   valores);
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
        leColunasDaUnidade(l, e);
        e.solicitacao = apara(l, QStringLiteral("SCHE_SOLSERV"));
        r.append(e);
    }
    return r;
}

QList<Motorista> motoristasDoScheduleDescarga(db::Connection& c, qint64 scheId)
{
    return motoristas(c, QStringLiteral("SELECT MOTO_CPF, MOTO_NOME, PLACA FROM SCHEDULE_MOTO WHERE SCHE_ID = ? ORDER BY MOTO_NOME, SCHE_MOTO_ID"),
                      {scheId});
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
    // since then is still expected (the gate-in takes it off the schedule when it comes in).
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
    // The tare as the box gives it: an empty box is 0, for a known unit as for a new one.
    ui.tara = u.tara.isValid() && !u.tara.isNull() ? u.tara : QVariant(0.0);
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
    const bool excluido = c.exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE SCNTR_ID = ?"), {scntrId}).numRowsAffected() > 0;
    // Logged also when another workstation removed the unit first: the removal asked for took place.
    insereLog(c, {numero, kRotinaCntrDescarga, QStringLiteral("Exclusao"), usuario, kTelaExclusaoCntr});
    return excluido;
}

// ---------------------------------------------------------------------------------------------------
// Shipment-of-empties schedules

namespace {

const QString kTelaScheduleEmbarque = QStringLiteral("Schedule");
const QString kTelaExclusaoCntrEmbarque = QStringLiteral("Schedule Emb");
const QString kCabecaBloqueio = QStringLiteral("EMBARQUE\r\n----------------\r\n\r\nNAO LIBERAR / CONTROLE\r\n");
const QString kFeitoPor = QStringLiteral("Feito por - ");

QString limpo(const QString& texto)
{
    QString t = aparaEspacos(texto).toUpper();
    t.remove(QLatin1Char('\''));
    return aparaEspacos(t);
}

QVariant textoOuNulo(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// Where the blocking lines stand in a text: [inicio, fim), the line break before them included when
// they were appended to another text.
std::optional<std::pair<qsizetype, qsizetype>> trechoDoBloqueio(const QString& texto)
{
    qsizetype inicio = texto.indexOf(kCabecaBloqueio);
    if (inicio < 0)
        return std::nullopt;
    const qsizetype feito = texto.indexOf(kFeitoPor, inicio);
    if (feito < 0)
        return std::nullopt;
    qsizetype fim = texto.indexOf(QStringLiteral("\r\n"), feito);
    fim = fim < 0 ? texto.size() : fim + 2;
    if (texto.mid(fim, 2) == QLatin1String("\r\n"))
        fim += 2;
    if (inicio >= 2 && texto.mid(inicio - 2, 2) == QLatin1String("\r\n"))
        inicio -= 2;
    return std::make_pair(inicio, fim);
}

// The text with its blocking lines replaced by `novo`.
QString trocaBloqueio(const QString& texto, const QString& novo)
{
    const auto t = trechoDoBloqueio(texto);
    if (!t)
        return texto;
    const QString antes = texto.left(t->first);
    const QString depois = texto.mid(t->second);
    return antes.isEmpty() ? novo + depois : antes + QStringLiteral("\r\n") + novo + depois;
}

// The container's open instruction (the database keeps at most one): id, type and text.
struct InstrucaoAberta {
    qint64 id = 0;
    QVariant tipo;
    QString texto;
    bool semCompletar = false;   // INST_COMPLETED null
};

std::optional<InstrucaoAberta> instrucaoAberta(db::Connection& c, qint64 cntrId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT INST_ID, TYPE_INS_ID, INST_TEXTO, INST_COMPLETED FROM INSTRUCAO "
                                       "WHERE CNTR_ID = ? AND (INST_COMPLETED = 'F' OR INST_COMPLETED IS NULL) ORDER BY INST_ID LIMIT 1"),
                        {cntrId});
    if (!l.proxima())
        return std::nullopt;
    return InstrucaoAberta{l.inteiro(QStringLiteral("INST_ID")), l.valor(QStringLiteral("TYPE_INS_ID")), l.texto(QStringLiteral("INST_TEXTO")),
                           l.nulo(QStringLiteral("INST_COMPLETED"))};
}

// Blocks the unit: the open instruction gets the blocking lines (in place of the ones it holds, or after
// its text), is active and stays open; a unit without one gets a new instruction of the blocking kind.
// True when an instruction was added.
bool bloqueia(db::Connection& c, qint64 cntrId, qint64 crunId, const QString& bloqueio)
{
    const std::optional<InstrucaoAberta> i = instrucaoAberta(c, cntrId);
    if (!i) {
        c.exec(QStringLiteral("INSERT INTO INSTRUCAO (CRUN_ID, CNTR_ID, INST_DATA, INST_ATIVO, INST_COMPLETED, TYPE_INS_ID, INST_TEXTO) "
                              "VALUES (?, ?, ?, 'T', 'F', 2, ?)"),
               {crunId, cntrId, QDate::currentDate(), bloqueio});
        return true;
    }
    const QString texto = trechoDoBloqueio(i->texto) ? trocaBloqueio(i->texto, bloqueio)
                          : i->texto.isEmpty()           ? bloqueio
                                                         : i->texto + QStringLiteral("\r\n") + bloqueio;
    c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ?, INST_ATIVO = 'T', INST_COMPLETED = 'F' WHERE INST_ID = ?"), {texto, i->id});
    return false;
}

// Takes the blocking lines off the unit's open instruction: an instruction of the blocking kind left
// without text was the schedule's own and goes; any other keeps the rest of its text.
void desbloqueia(db::Connection& c, qint64 cntrId)
{
    const std::optional<InstrucaoAberta> i = instrucaoAberta(c, cntrId);
    if (!i)
        return;
    const std::optional<QString> resto = semBloqueio(i->texto);
    if (!resto)
        return;
    if (aparaEspacos(*resto).isEmpty() && !i->tipo.isNull() && i->tipo.toLongLong() == 2)
        c.exec(QStringLiteral("DELETE FROM INSTRUCAO WHERE INST_ID = ?"), {i->id});
    else
        c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ? WHERE INST_ID = ?"), {*resto, i->id});
}

// Holds the schedule's row until the commit, so that a removal and a unit save of the same schedule
// run one after the other. False when the row is gone.
bool travaSchedule(db::Connection& c, qint64 scheId)
{
    return c.exec(QStringLiteral("UPDATE SCHEDULE_EXP SET SCHE_EXP_ID = SCHE_EXP_ID WHERE SCHE_EXP_ID = ?"), {scheId}).numRowsAffected() > 0;
}

// Releases one unit row: the reservation made for it, the blocking lines, the visit's booking when the
// visit is open and still names the schedule's booking, then the row itself. False when the row is gone.
bool liberaCntr(db::Connection& c, qint64 scntrId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT E.CRUN_ID, E.SCHE_EXP_ID, S.BKG_ID, R.CNTR_ID FROM SCHE_CNTR_EXP E "
                                       "INNER JOIN SCHEDULE_EXP S ON S.SCHE_EXP_ID = E.SCHE_EXP_ID "
                                       "LEFT JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID WHERE E.SCNT_EXP_ID = ?"),
                        {scntrId});
    if (!l.proxima())
        return false;
    const qint64 crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    const QVariant bkgId = l.valor(QStringLiteral("BKG_ID"));
    const QVariant cntrId = l.valor(QStringLiteral("CNTR_ID"));
    c.exec(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE SCNT_EXP_ID = ? AND CRUN_ID = ?"), {scntrId, crunId});
    if (!cntrId.isNull())
        desbloqueia(c, cntrId.toLongLong());
    if (!bkgId.isNull())
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = NULL WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'F' AND BKG_ID = ?"),
               {crunId, bkgId.toLongLong()});
    return c.exec(QStringLiteral("DELETE FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {scntrId}).numRowsAffected() > 0;
}

}  // namespace

QString kCntrNaoPertence(const QString& armadorNome)
{
    return QStringLiteral("Container não pertence ao cliente ") + armadorNome + QStringLiteral(" !");
}

QString kCntrReservado(const QString& numeroBooking)
{
    return QStringLiteral("Container reservado para o Booking ( ") + numeroBooking + QStringLiteral(" )");
}

QString textoBloqueio(const Bloqueio& b)
{
    const QString fim = QStringLiteral("\r\n");
    return kCabecaBloqueio + fim + QStringLiteral("Container reservado para embarcar no navio, ") + fim + QStringLiteral("Navio - ") +
           aparaEspacos(b.navio) + QStringLiteral(" - Viagem - ") + aparaEspacos(b.viagem) + fim + QStringLiteral("Porto - ") +
           aparaEspacos(b.porto) + fim + QStringLiteral("Data - ") + b.momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + fim + kFeitoPor +
           b.usuario + fim + fim;
}

std::optional<QString> semBloqueio(const QString& texto)
{
    const auto t = trechoDoBloqueio(texto);
    if (!t)
        return std::nullopt;
    return texto.left(t->first) + texto.mid(t->second);
}

std::optional<ScheduleEmbarqueLido> leScheduleEmbarque(db::Connection& c, qint64 scheId)
{
    return leSchedule<ScheduleEmbarqueLido>(
        c,
        QStringLiteral("SELECT S.SCHE_EXP_ID AS ID, S.SCHE_EXP_VIAGEM AS VIAGEM, S.SCHE_EXP20QTD AS QTD20, S.SCHE_EXP40QTD AS QTD40, %1, "
                       "N.NAV_NOME, S.BKG_ID, B.BKG_NUMERO, B.BKG_TIPO, S.SCHE_SOL_SERV FROM SCHEDULE_EXP S %2 "
                       "LEFT JOIN BOOKING B ON B.BKG_ID = S.BKG_ID WHERE S.SCHE_EXP_ID = ?"),
        scheId, true, [](const db::Leitor& l, ScheduleEmbarqueLido& r) {
            r.s.navioNome = apara(l, QStringLiteral("NAV_NOME"));
            r.s.armId = l.inteiro(QStringLiteral("ARM_ID"));
            r.s.portId = l.inteiro(QStringLiteral("PORT_ID"));
            r.s.bkgId = l.nulo(QStringLiteral("BKG_NUMERO")) ? 0 : l.inteiro(QStringLiteral("BKG_ID"));
            r.s.solicitacao = apara(l, QStringLiteral("SCHE_SOL_SERV"));
            r.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
            r.bkgTipo = l.nulo(QStringLiteral("BKG_TIPO")) ? QString() : apara(l, QStringLiteral("BKG_TIPO"));
        });
}

bool scheduleEmbarqueCadastrado(db::Connection& c, qint64 navId, const QString& viagem, qint64 armId, qint64 bkgId, qint64 excetoId)
{
    // Line and booking as stored: a schedule without a booking (null) is not one of booking 0. The typed
    // voyage trimmed against the stored one without its trailing blanks.
    return c.scalar(QStringLiteral("SELECT SCHE_EXP_ID FROM SCHEDULE_EXP WHERE NAV_ID = ? AND RTRIM(SCHE_EXP_VIAGEM) = ? "
                                   "AND ARM_ID = ? AND BKG_ID = ? AND SCHE_EXP_ID <> ? LIMIT 1"),
                    {navId, aparaEspacos(viagem).toUpper(), armId, bkgId, excetoId})
        .isValid();
}

Gravado gravaScheduleEmbarque(db::Connection& c, const ScheduleEmbarque& s, const QString& documento, const QString& usuario)
{
    const QString viagem = aparaEspacos(s.viagem).toUpper();
    // The repeated ship, voyage, line and booking is only told when the voyage box is left in a new
    // schedule: the save tests nothing.
    const QVariant bkg = s.bkgId > 0 ? QVariant(s.bkgId) : nuloInt();
    // The voyage is stored as typed (upper case, blanks kept); the header and every test of it take it trimmed.
    const QVariantList valores{s.navId,  s.viagem.toUpper(), s.termId, s.armId, s.portId, bkg, textoOuNulo(limpo(s.solicitacao)),
                               s.qtd20,  s.qtd40,  ouNulo(s.depotId)};
    const auto novo = [&] {
        return insere(c,
                      QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, BKG_ID, SCHE_SOL_SERV, "
                                     "SCHE_EXP20QTD, SCHE_EXP40QTD, DEPOT_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING SCHE_EXP_ID"),
                      valores);
    };
    Gravado g;
    if (s.id > 0) {
        // A schedule removed meanwhile is not added again under the form's old id.
        if (!c.scalar(QStringLiteral("SELECT SCHE_EXP_ID FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {s.id}).isValid())
            throw Recusa(kScheduleNaoLocalizado);
        // A schedule is one booking's: another booking in the box is a schedule of its own, added beside
        // the first, whose row and units stay as they are. Without a booking the row is changed where it
        // is (adding one would copy the schedule at every save).
        const bool mesmoBooking =
            s.bkgId <= 0 ||
            c.scalar(QStringLiteral("SELECT SCHE_EXP_ID FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ? AND BKG_ID = ?"), {s.id, s.bkgId}).isValid();
        if (!mesmoBooking)
            g = novo();
        else if (reescreve(c,
                           QStringLiteral("UPDATE SCHEDULE_EXP SET NAV_ID = ?, SCHE_EXP_VIAGEM = ?, TERM_ID = ?, ARM_ID = ?, PORT_ID = ?, "
                                          "BKG_ID = ?, SCHE_SOL_SERV = ?, SCHE_EXP20QTD = ?, SCHE_EXP40QTD = ?, DEPOT_ID = ? "
                                          "WHERE SCHE_EXP_ID = ?"),
                           valores, s.id))
            g.id = s.id;
        else
            throw Recusa(kScheduleNaoLocalizado);
    } else {
        g = novo();
    }
    if (!c.scalar(QStringLiteral("SELECT NAVIO_VIAGEM_ID FROM SCHEDULE_NAVIO_VIAGEM WHERE NAV_ID = ? AND SCHE_VIAGEM = ? LIMIT 1"),
                  {s.navId, viagem})
             .isValid())
        c.exec(QStringLiteral("INSERT INTO SCHEDULE_NAVIO_VIAGEM (NAV_ID, SCHE_VIAGEM) VALUES (?, ?)"), {s.navId, viagem});
    insereLog(c, {documento, kRotinaScheduleEmbarque, atividade(g.incluido), usuario, kTelaScheduleEmbarque});
    if (!g.incluido) {
        // The units' blocking lines name the ship and voyage: written again with the present ones.
        db::Leitor l = c.le(QStringLiteral("SELECT R.CNTR_ID, P.PORT_NOME FROM SCHE_CNTR_EXP E "
                                           "INNER JOIN PORTOS P ON P.PORT_ID = E.PORT_ID INNER JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID "
                                           "WHERE E.SCHE_EXP_ID = ? ORDER BY E.SCNT_EXP_ID"),
                            {g.id});
        QList<std::pair<qint64, QString>> unidades;
        while (l.proxima())
            unidades.append({l.inteiro(QStringLiteral("CNTR_ID")), apara(l, QStringLiteral("PORT_NOME"))});
        const QDateTime agora = QDateTime::currentDateTime();
        for (const auto& [cntrId, porto] : unidades) {
            const std::optional<InstrucaoAberta> i = instrucaoAberta(c, cntrId);
            const auto trecho = i ? trechoDoBloqueio(i->texto) : std::nullopt;
            if (!trecho)
                continue;
            const QString texto = trocaBloqueio(i->texto, textoBloqueio({s.navioNome, viagem, porto, usuario, agora}));
            const QString antes = i->texto.left(trecho->first);
            // The schedule's own instruction takes the day it was written again.
            if (aparaEspacos(antes).isEmpty() && aparaEspacos(i->texto.mid(trecho->second)).isEmpty())
                c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ?, INST_DATA = ? WHERE INST_ID = ?"), {texto, QDate::currentDate(), i->id});
            else
                c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ? WHERE INST_ID = ?"), {texto, i->id});
        }
    }
    return g;
}

bool excluiScheduleEmbarque(db::Connection& c, qint64 scheId, const QString& usuario)
{
    // The row is held first: a unit saved meanwhile on another workstation either committed before
    // (and is released below) or waits and finds the schedule gone.
    if (!travaSchedule(c, scheId))
        return false;
    db::Leitor s = c.le(QStringLiteral("SELECT NAV_ID, SCHE_EXP_VIAGEM FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {scheId});
    s.proxima();
    const qint64 navId = s.inteiro(QStringLiteral("NAV_ID"));
    const QString viagem = apara(s, QStringLiteral("SCHE_EXP_VIAGEM"));
    db::Leitor l = c.le(QStringLiteral("SELECT E.SCNT_EXP_ID, R.CRUN_NUMERO FROM SCHE_CNTR_EXP E LEFT JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID "
                                       "WHERE E.SCHE_EXP_ID = ? ORDER BY E.SCNT_EXP_ID"),
                        {scheId});
    QList<std::pair<qint64, QString>> unidades;
    while (l.proxima())
        unidades.append({l.inteiro(QStringLiteral("SCNT_EXP_ID")), apara(l, QStringLiteral("CRUN_NUMERO"))});
    QList<LinhaLog> logs;
    for (const auto& [scntrId, numero] : unidades) {
        liberaCntr(c, scntrId);
        logs.append({numero, kRotinaScheduleEmbarque, QStringLiteral("Exclusao"), usuario, kTelaScheduleEmbarque});
    }
    if (!logs.isEmpty())
        insereLogs(c, logs);
    c.exec(QStringLiteral("DELETE FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {scheId});
    // The header and its drivers belong to the ship and voyage: they go with its last schedule.
    if (navId > 0 && !viagem.isEmpty() &&
        !c.scalar(QStringLiteral("SELECT SCHE_EXP_ID FROM SCHEDULE_EXP WHERE NAV_ID = ? AND TRIM(SCHE_EXP_VIAGEM) = ? LIMIT 1"), {navId, viagem})
             .isValid()) {
        const QVariant cab =
            c.scalar(QStringLiteral("SELECT NAVIO_VIAGEM_ID FROM SCHEDULE_NAVIO_VIAGEM WHERE NAV_ID = ? AND SCHE_VIAGEM = ? LIMIT 1"), {navId, viagem});
        if (cab.isValid()) {
            c.exec(QStringLiteral("DELETE FROM SCHEDULE_EXP_MOTO WHERE NAVIO_VIAGEM_ID = ?"), {cab});
            c.exec(QStringLiteral("DELETE FROM SCHEDULE_NAVIO_VIAGEM WHERE NAVIO_VIAGEM_ID = ?"), {cab});
        }
    }
    return true;
}

std::optional<BookingDoSchedule> bookingDoScheduleEmbarque(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.VIAGEM, N.NAV_CODE, P.PORT_CODE, B.BKG_TIPO, T.TERM_CODE FROM BOOKING B "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID INNER JOIN PORTOS P ON P.PORT_ID = B.PORT_ID_DEST_OUT "
                                       "INNER JOIN TERMINAIS T ON T.TERM_ID = B.TERM_ID WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                        {limpo(numero)});
    if (!l.proxima())
        return std::nullopt;
    const auto comoGuardado = [&](const QString& coluna) {
        return l.nulo(coluna) ? QVariant(QMetaType::fromType<QString>()) : QVariant(apara(l, coluna));
    };
    return BookingDoSchedule{l.inteiro(QStringLiteral("BKG_ID")), apara(l, QStringLiteral("BKG_TIPO")), comoGuardado(QStringLiteral("VIAGEM")),
                             comoGuardado(QStringLiteral("NAV_CODE")), comoGuardado(QStringLiteral("PORT_CODE")),
                             comoGuardado(QStringLiteral("TERM_CODE"))};
}

std::optional<BookingDaUnidade> bookingDaUnidadeEmbarque(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.NAV_ID, B.VIAGEM, P.PORT_CODE FROM BOOKING B "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID INNER JOIN PORTOS P ON P.PORT_ID = B.PORT_ID_DESC_OUT "
                                       "WHERE B.BKG_NUMERO = ? AND B.BKG_TIPO = 2 ORDER BY B.BKG_ID LIMIT 1"),
                        {limpo(numero)});
    if (!l.proxima())
        return std::nullopt;
    return BookingDaUnidade{l.inteiro(QStringLiteral("BKG_ID")), l.inteiro(QStringLiteral("NAV_ID")), apara(l, QStringLiteral("VIAGEM")),
                            apara(l, QStringLiteral("PORT_CODE"))};
}

std::optional<double> saldoDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? ORDER BY BKGCNTR_ID LIMIT 1"),
                        {bkgId, tipoId});
    if (!l.proxima())
        return std::nullopt;
    return l.numero(QStringLiteral("BKGCNTR_QTDSALDO"));
}

std::optional<VisitaParaEmbarque> visitaParaEmbarque(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CNTR_ID, R.ARM_ID, R.DEPOT_ID, T.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME, C.CNTR_TARA, "
                                       "A.ARM_CODE, A.ARM_NOME FROM CNTR_RUN R INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    VisitaParaEmbarque v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    v.depotId = l.inteiro(QStringLiteral("DEPOT_ID"));
    v.tipoId = l.inteiro(QStringLiteral("TYPE_ID"));
    v.tipoCode = apara(l, QStringLiteral("TYPE_CODE"));
    v.tipoNome = apara(l, QStringLiteral("TYPE_NOME"));
    v.armCode = apara(l, QStringLiteral("ARM_CODE"));
    v.armNome = apara(l, QStringLiteral("ARM_NOME"));
    v.tara = l.valor(QStringLiteral("CNTR_TARA"));
    return v;
}

std::optional<ReservaDaUnidade> reservaDaUnidade(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.BKG_NUMERO FROM BOOKING B INNER JOIN CNTR_RESBKG R ON R.BKG_ID = B.BKG_ID "
                                       "WHERE R.CRUN_ID = ? ORDER BY R.CRBKG_ID LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return ReservaDaUnidade{l.inteiro(QStringLiteral("BKG_ID")), apara(l, QStringLiteral("BKG_NUMERO"))};
}

QString recusaOutroEmbarque(db::Connection& c, const VisitaParaEmbarque& v, qint64 bkgId, qint64 scntrId)
{
    // A reservation for another booking that this unit row did not make (the booking screens') is not
    // taken over. One that another schedule's unit row made is that schedule's: the unit is told as
    // already on that schedule, below.
    db::Leitor r = c.le(QStringLiteral("SELECT R.BKG_ID, R.SCNT_EXP_ID, B.BKG_NUMERO, E.SCNT_EXP_ID AS LINHA_SCHEDULE FROM CNTR_RESBKG R "
                                       "INNER JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                                       "LEFT JOIN SCHE_CNTR_EXP E ON E.SCNT_EXP_ID = R.SCNT_EXP_ID AND E.CRUN_ID = R.CRUN_ID "
                                       "WHERE R.CRUN_ID = ? ORDER BY R.CRBKG_ID"),
                        {v.crunId});
    QString reservado;
    while (r.proxima()) {
        const bool desta = scntrId > 0 && !r.nulo(QStringLiteral("SCNT_EXP_ID")) && r.inteiro(QStringLiteral("SCNT_EXP_ID")) == scntrId;
        const bool deOutroSchedule = !desta && !r.nulo(QStringLiteral("LINHA_SCHEDULE"));
        if (!desta && !deOutroSchedule && r.inteiro(QStringLiteral("BKG_ID")) != bkgId && reservado.isNull())
            reservado = kCntrReservado(apara(r, QStringLiteral("BKG_NUMERO")));
    }
    if (!reservado.isNull())
        return reservado;
    db::Leitor ja = c.le(QStringLiteral("SELECT N.NAV_NOME, S.SCHE_EXP_VIAGEM FROM SCHE_CNTR_EXP E INNER JOIN SCHEDULE_EXP S ON S.SCHE_EXP_ID = E.SCHE_EXP_ID "
                                        "LEFT JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID WHERE E.CRUN_ID = ? AND E.SCNT_EXP_ID <> ? ORDER BY E.SCNT_EXP_ID LIMIT 1"),
                         {v.crunId, scntrId});
    if (ja.proxima())
        return kCntrJaRelacionado(ja.texto(QStringLiteral("NAV_NOME")), ja.texto(QStringLiteral("SCHE_EXP_VIAGEM")));
    return {};
}

QString recusaCntrEmbarque(db::Connection& c, const VisitaParaEmbarque& v, qint64 armSchedule, const QString& armadorNome, qint64 bkgId,
                           qint64 scntrId)
{
    if (QString r = recusaOutroEmbarque(c, v, bkgId, scntrId); !r.isEmpty())
        return r;
    if (v.armId != armSchedule && !ArmadorParceiro(c, v.armId, armSchedule))
        return kCntrNaoPertence(armadorNome);
    // Without a booking (id 0) no booking line names the type: refused as well.
    if (!c.scalar(QStringLiteral("SELECT B.BKGCNTR_ID FROM BKGCNTR B INNER JOIN CNTR_TYPE T ON T.TYPE_ID = B.TYPE_ID "
                                 "WHERE B.BKG_ID = ? AND B.TYPE_ID = ? LIMIT 1"),
                  {bkgId, v.tipoId})
             .isValid())
        return kTipoNaoConfere;
    return {};
}

Gravado gravaCntrEmbarque(db::Connection& c, const CntrEmbarque& u, const QString& usuario)
{
    if (!travaSchedule(c, u.scheId))
        throw Recusa(kScheduleNaoLocalizado);
    const QString numero = aparaEspacos(u.numero).toUpper();
    // The unit is tested again: its visit may have left, been reserved or put on a schedule by another
    // workstation since the form's checks.
    const std::optional<VisitaParaEmbarque> v = visitaParaEmbarque(c, numero);
    if (!v || v->crunId != u.crunId)
        throw Recusa(kInformeContainer);
    // The line and the type were the unit check's to test (an altered unit is not tested again); what
    // another workstation may have done meanwhile is: a reservation for another booking, another schedule.
    const QString recusa = recusaOutroEmbarque(c, *v, u.bkgId, u.scntrId);
    if (!recusa.isEmpty())
        throw Recusa(recusa);
    QVariant bkgAnterior;
    if (u.scntrId > 0)
        bkgAnterior = c.scalar(QStringLiteral("SELECT BKG_ID FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ? AND CRUN_ID = ?"), {u.scntrId, u.crunId});
    const bool mesmaLinha = bkgAnterior.isValid();
    if (u.bkgId > 0 && (!mesmaLinha || bkgAnterior.isNull() || bkgAnterior.toLongLong() != u.bkgId)) {
        const std::optional<double> saldo = saldoDoTipo(c, u.bkgId, v->tipoId);
        if (!saldo)
            throw Recusa(kTipoNaoConfere);
        if (*saldo == 0)
            throw Recusa(kSaldoZerado);
    }

    QString lacre = limpo(u.lacre);
    const QVariant bkg = u.bkgId > 0 ? QVariant(u.bkgId) : nuloInt();
    const QVariant arm = u.armId > 0 ? QVariant(u.armId) : nuloInt();
    Gravado g;
    if (mesmaLinha) {
        c.exec(QStringLiteral("UPDATE SCHE_CNTR_EXP SET BKG_ID = COALESCE(?, BKG_ID), ARM_ID = COALESCE(?, ARM_ID), PORT_ID = ?, "
                              "SCHE_EXP_LACRE_PORTA = ?, DEPOT_ID = ? WHERE SCNT_EXP_ID = ?"),
               {bkg, arm, u.portId, textoOuNulo(lacre), u.depotId, u.scntrId});
        g.id = u.scntrId;
    } else {
        g.id = c.scalar(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, SCHE_EXP_NUMERO, CRUN_ID, BKG_ID, ARM_ID, PORT_ID, "
                                       "SCHE_EXP_LACRE_PORTA, DEPOT_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING SCNT_EXP_ID"),
                        {u.scheId, numero, u.crunId, bkg, arm, u.portId, textoOuNulo(lacre), u.depotId})
                   .toLongLong();
        g.incluido = true;
    }
    QList<LinhaLog> logs{{u.numero, kRotinaCntrEmbarque, atividade(g.incluido), usuario, QStringLiteral("Rel.Embarque")}};

    if (u.bkgId > 0) {
        // The visit's reservation for this booking, wherever it was made, is changed; otherwise, one
        // reservation per visit: the one this row made moves to the booking now chosen.
        db::Leitor r = c.le(QStringLiteral("SELECT CRBKG_ID, BKG_ID, SCNT_EXP_ID FROM CNTR_RESBKG WHERE CRUN_ID = ? "
                                           "ORDER BY CASE WHEN BKG_ID = ? THEN 0 ELSE 1 END, CRBKG_ID LIMIT 1"),
                            {u.crunId, u.bkgId});
        const QVariantList textos{kReservaEmbarque, kReservaEmbarque, QDate::currentDate()};
        if (!r.proxima()) {
            c.exec(QStringLiteral("INSERT INTO CNTR_RESBKG (BKG_ID, CRUN_ID, SCNT_EXP_ID, CRBKG_VISTOR, CRBKG_EMPRESA, CRBKG_DATA) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   QVariantList{u.bkgId, u.crunId, g.id} + textos);
            logs.append({u.numero, kRotinaReservaEmbarque, atividade(true), usuario, QStringLiteral("Booking")});
        } else if (r.inteiro(QStringLiteral("BKG_ID")) == u.bkgId) {
            c.exec(QStringLiteral("UPDATE CNTR_RESBKG SET CRBKG_VISTOR = ?, CRBKG_EMPRESA = ?, CRBKG_DATA = ? WHERE CRBKG_ID = ?"),
                   textos + QVariantList{r.inteiro(QStringLiteral("CRBKG_ID"))});
            logs.append({u.numero, kRotinaReservaEmbarque, atividade(false), usuario, QStringLiteral("Booking")});
        } else if (!r.nulo(QStringLiteral("SCNT_EXP_ID")) && r.inteiro(QStringLiteral("SCNT_EXP_ID")) == g.id) {
            c.exec(QStringLiteral("UPDATE CNTR_RESBKG SET BKG_ID = ?, CRBKG_VISTOR = ?, CRBKG_EMPRESA = ?, CRBKG_DATA = ? WHERE CRBKG_ID = ?"),
                   QVariantList{u.bkgId} + textos + QVariantList{r.inteiro(QStringLiteral("CRBKG_ID"))});
            logs.append({u.numero, kRotinaReservaEmbarque, atividade(false), usuario, QStringLiteral("Booking")});
        }
    }
    const bool nova = bloqueia(c, v->cntrId, u.crunId, u.bloqueio);
    logs.append({u.numero, kRotinaCntrEmbarque, atividade(nova), usuario, QStringLiteral("Instrucao")});
    insereLogs(c, logs);
    return g;
}

bool excluiCntrEmbarque(db::Connection& c, qint64 scntrId, const QString& numero, const QString& usuario)
{
    const QVariant sche = c.scalar(QStringLiteral("SELECT SCHE_EXP_ID FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {scntrId});
    const bool liberado = sche.isValid() && travaSchedule(c, sche.toLongLong()) && liberaCntr(c, scntrId);
    // Logged also when another workstation removed the unit first: the removal asked for took place.
    insereLog(c, {numero, kRotinaScheduleEmbarque, QStringLiteral("Exclusao"), usuario, kTelaExclusaoCntrEmbarque});
    return liberado;
}

QList<CntrDoEmbarque> cntrsDoScheduleEmbarque(db::Connection& c, qint64 scheId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT E.SCNT_EXP_ID, E.CRUN_ID, D.DEPOT_CODE, A.ARM_CODE, C.CNTR_NUMERO, T.TYPE_CODE, T.TYPE_NOME, "
                                       "C.CNTR_TARA, P.PORT_CODE, B.BKG_NUMERO, E.SCHE_EXP_LACRE_PORTA FROM SCHE_CNTR_EXP E "
                                       "INNER JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID LEFT JOIN PORTOS P ON P.PORT_ID = E.PORT_ID "
                                       "LEFT JOIN BOOKING B ON B.BKG_ID = E.BKG_ID LEFT JOIN ARMADOR A ON A.ARM_ID = E.ARM_ID "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = E.DEPOT_ID WHERE E.SCHE_EXP_ID = ? "
                                       "ORDER BY C.CNTR_NUMERO, E.SCNT_EXP_ID"),
                        {scheId});
    QList<CntrDoEmbarque> r;
    while (l.proxima()) {
        CntrDoEmbarque e;
        e.scntrId = l.inteiro(QStringLiteral("SCNT_EXP_ID"));
        e.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        e.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
        leColunasDaUnidade(l, e);
        e.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
        e.lacre = apara(l, QStringLiteral("SCHE_EXP_LACRE_PORTA"));
        r.append(e);
    }
    return r;
}

QList<Motorista> motoristasDoEmbarque(db::Connection& c, qint64 navId, const QString& viagem)
{
    return motoristas(c,
                      QStringLiteral("SELECT M.MOTO_CPF, M.MOTO_NOME, M.PLACA FROM SCHEDULE_NAVIO_VIAGEM V "
                                     "INNER JOIN SCHEDULE_EXP_MOTO M ON M.NAVIO_VIAGEM_ID = V.NAVIO_VIAGEM_ID "
                                     "WHERE V.NAV_ID = ? AND V.SCHE_VIAGEM = ? ORDER BY M.MOTO_NOME, M.SCHE_EXP_MOTO_ID"),
                      {navId, aparaEspacos(viagem).toUpper()});
}

std::optional<qint64> ordemDeEmbarque(db::Connection& c, qint64 navId, const QString& viagem)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT NAVIO_VIAGEM_ID FROM SCHEDULE_NAVIO_VIAGEM WHERE NAV_ID = ? AND SCHE_VIAGEM = ? "
                                               "ORDER BY NAVIO_VIAGEM_ID LIMIT 1"),
                                {navId, aparaEspacos(viagem).toUpper()});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

int reservadosPorSchedule(db::Connection& c, qint64 bkgId, qint64 tipoId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG S INNER JOIN CNTR_RUN R ON R.CRUN_ID = S.CRUN_ID "
                                   "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                   "WHERE S.BKG_ID = ? AND S.SCNT_EXP_ID IS NOT NULL AND R.CRUN_COMPLETED = 'F' AND C.TYPE_ID = ?"),
                    {bkgId, tipoId})
        .toInt();
}

}  // namespace qv::dados
