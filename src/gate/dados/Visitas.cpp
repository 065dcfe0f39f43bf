/*
 * Reads, opens, corrects, numbers and closes container visits, the rows of CNTR_RUN. The lookups
 * take a unit number and answer its newest open visit, or its newest visit in either state;
 * gravaEntrada then turns the open visit it is given into an UPDATE, or inserts a row when there
 * is none. The gate-out functions build a state condition and hand it to one shared UPDATE, whose
 * missing row means the visit changed. The writers demand an open transaction and throw Recusa for
 * what the clerk must read. Interchange numbers come from one shared counter, drawn during the
 * insert or by the numbering functions afterwards.
 */
#include "gate/dados/Visitas.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Configuracao.h"
#include "common/dados/Valores.h"
#include "platform/db/Identificador.h"

namespace qv::dados {

namespace {

// A null that still carries the type double, so a handling value left unset is bound as a numeric
// null and not as an invalid variant.
QVariant nuloNumero()
{
    return QVariant(QMetaType::fromType<double>());
}

std::optional<qint64> idOpcional(const db::Leitor& l, const QString& coluna)
{
    return l.id(coluna);
}

// "SET A = ?, B = ?" for the columns, their values appended to `params`.
QString atribuicoes(const QList<Valor>& colunas, QVariantList& params)
{
    QStringList sets;
    for (const Valor& v : colunas) {
        // A column name cannot be a bound parameter; it is spliced into the statement text, so it
        // is checked as an identifier first.
        db::exigeIdentificador(v.coluna);
        sets << v.coluna + QStringLiteral(" = ?");
        params << v.valor;
    }
    return sets.join(QStringLiteral(", "));
}

// The same for a visit being corrected: an empty text over a column stored null keeps the null (a
// box the correction showed empty and the clerk left so is no change of his).
QString atribuicoesDaCorrecao(const QList<Valor>& colunas, QVariantList& params)
{
    // Both branches below hold exactly one "?" per column, so the values stay in step with the
    // placeholders whichever form is chosen.
    QStringList sets;
    for (const Valor& v : colunas) {
        db::exigeIdentificador(v.coluna);
        // Only an empty text takes the CASE form: with "" sent, OBS_IN stored null stays null,
        // while OBS_IN stored as "x" becomes empty. A null value, a number or a date goes through
        // the plain assignment and does overwrite what is stored.
        if (!v.valor.isNull() && v.valor.metaType().id() == QMetaType::QString && v.valor.toString().isEmpty())
            sets << QStringLiteral("%1 = CASE WHEN %1 IS NULL THEN NULL ELSE ? END").arg(v.coluna);
        else
            sets << v.coluna + QStringLiteral(" = ?");
        params << v.valor;
    }
    return sets.join(QStringLiteral(", "));
}

// Chooses the words for an open visit that stands in the way. With activity 1 being saved, a visit
// that came in by 5 is answered with that activity's name; one that also came in by 1 can only be
// told as an entry made elsewhere.
std::optional<QString> mensagemDaVisitaAberta(const VisitaAberta& v, int atividade)
{
    if (v.atividadeEntrada != atividade)
        return QStringLiteral("Conteiner entrou pôr (") + v.nomeAtividade + QStringLiteral(")!");
    return kVisitaMudouEmOutraEstacao;
}

}  // namespace

QString nomeAtividade(db::Connection& c, int atividade)
{
    const QVariant n = c.scalar(QStringLiteral("SELECT ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID = ?"), {atividade});
    // A missing row, a null name and a name of blanks all end as an empty text here, which the
    // next line replaces with the id.
    const QString nome = n.isValid() && !n.isNull() ? aparaEspacos(n.toString()) : QString();
    return nome.isEmpty() ? QString::number(atividade) : nome;
}

QString consultaVisitaAberta(const QString& numero, QVariantList& params)
{
    params << numero;
    // The LEFT JOIN keeps a visit whose activity is null or unregistered; an inner join would make
    // the unit look absent. The text ends in ORDER BY and LIMIT, so a larger statement must wrap
    // it in parentheses and place it where its one "?" matches the position of the value appended
    // above.
    return QStringLiteral("SELECT R.CRUN_ID, R.ACTVY_ID_IN, R.CRUN_INTER_IN, A.ACTVY_NOME FROM CNTR_RUN R "
                          "LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
                          "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID DESC LIMIT 1");
}

std::optional<VisitaAberta> visitaAbertaDaLinha(const db::Leitor& l)
{
    const std::optional<qint64> id = l.id(QStringLiteral("CRUN_ID"));
    // A wrapping statement that outer-joins this read still yields a row when nothing is open,
    // with CRUN_ID null; that case must not become a visit with id 0.
    if (!id)
        return std::nullopt;
    VisitaAberta v;
    v.crunId = *id;
    v.atividadeEntrada = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    v.intercambio = inteiroOpcional(l, QStringLiteral("CRUN_INTER_IN"));
    v.nomeAtividade = apara(l, QStringLiteral("ACTVY_NOME"));
    if (v.nomeAtividade.isEmpty())
        v.nomeAtividade = QString::number(v.atividadeEntrada);
    return v;
}

std::optional<VisitaAberta> visitaAberta(db::Connection& c, const QString& numero)
{
    QVariantList params;
    const QString sql = consultaVisitaAberta(numero, params);
    db::Leitor l = c.le(sql, params);
    if (!l.proxima())
        return std::nullopt;
    return visitaAbertaDaLinha(l);
}

std::optional<VisitaAtual> visitaAtual(db::Connection& c, const QString& numero)
{
    // No filter on CRUN_COMPLETED, unlike the open-visit read: the highest id wins even if it is
    // closed. "Newest" goes by CRUN_ID, not by the entry date.
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT FROM CNTR_RUN "
                                       "WHERE CRUN_NUMERO = ? ORDER BY CRUN_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    VisitaAtual v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    // Any value other than "F" after trimming counts as closed.
    v.aberta = aparaEspacos(l.texto(QStringLiteral("CRUN_COMPLETED"))) == QLatin1String("F");
    v.atividadeEntrada = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    v.atividadeSaida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    return v;
}

std::optional<QVariantMap> leVisita(db::Connection& c, qint64 crunId, const QStringList& colunas)
{
    return Tabela(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID")).le(c, crunId, colunas);
}

// Fills a gate-in screen from one statement. Each register is outer-joined, so a deleted terminal
// or driver empties its own fields and does not hide the visit. Every column read below must be in
// the SELECT list under the same name.
std::optional<EntradaRegistrada> entradaAberta(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_ID, R.ACTVY_ID_IN, A.ACTVY_NOME, R.CRUN_INTER_IN, R.DATA_IN, R.MOTOR_IN, R.VIAGEM_IN, R.PLACA_IN, "
                       "R.SOLIC_SERV_IN, R.CRUN_DOC_IN, R.OBS_IN, R.CRUN_MARCA_IN, R.CRUN_HANDLING_IN, R.TERM_ID_IN, R.PRECAD_ID_IN, "
                       "R.CNTR_ID, C.CNTR_TARA, C.CNTR_PAYLOAD, C.CNTR_MFR_DATE, T.TYPE_CODE, R.ARM_ID, M.ARM_CODE, D.DEPOT_CODE, "
                       "TE.TERM_CODE, N.NAV_CODE, P.PORT_CODE, TR.TRANSP_CODE, MO.MOTO_ID, MO.MOTO_CPF, MO.MOTO_RG, MO.MOTO_NOME, "
                       "R.CRUN_BL, CL.CLIENTE_CODE FROM CNTR_RUN R "
                       "LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_IN "
                       "LEFT JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                       "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                       "LEFT JOIN ARMADOR M ON M.ARM_ID = R.ARM_ID "
                       "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_IN "
                       "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_IN "
                       "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_IN "
                       "LEFT JOIN PORTOS P ON P.PORT_ID = R.PORT_ID_IN "
                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                       "LEFT JOIN MOTORISTAS MO ON MO.MOTO_ID = R.MOTO_ID_IN "
                       "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_IN "
                       "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID DESC LIMIT 1"),
        {numero});
    if (!l.proxima())
        return std::nullopt;
    EntradaRegistrada e;
    e.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    e.atividade = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
    e.nomeAtividade = apara(l, QStringLiteral("ACTVY_NOME"));
    if (e.nomeAtividade.isEmpty())
        e.nomeAtividade = QString::number(e.atividade);
    e.intercambio = inteiroOpcional(l, QStringLiteral("CRUN_INTER_IN"));
    e.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
    // The visit's free texts are taken as stored, while the register codes further down are
    // trimmed.
    e.motorista = l.texto(QStringLiteral("MOTOR_IN"));
    e.viagem = l.texto(QStringLiteral("VIAGEM_IN"));
    e.placa = l.texto(QStringLiteral("PLACA_IN"));
    e.solicitacao = l.texto(QStringLiteral("SOLIC_SERV_IN"));
    e.documento = l.texto(QStringLiteral("CRUN_DOC_IN"));
    e.observacao = l.texto(QStringLiteral("OBS_IN"));
    e.marca = l.texto(QStringLiteral("CRUN_MARCA_IN"));
    // Kept as a variant, like tare and payload below, so that a null stays distinct from 0.
    e.handling = l.valor(QStringLiteral("CRUN_HANDLING_IN"));
    // This id comes from the visit itself, so it is present even when TERMINAIS has no such row
    // and termCode is empty.
    e.termId = idOpcional(l, QStringLiteral("TERM_ID_IN"));
    e.precadId = idOpcional(l, QStringLiteral("PRECAD_ID_IN"));
    e.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    e.tara = l.valor(QStringLiteral("CNTR_TARA"));
    e.payload = l.valor(QStringLiteral("CNTR_PAYLOAD"));
    e.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    e.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    e.armId = idOpcional(l, QStringLiteral("ARM_ID"));
    e.armCode = apara(l, QStringLiteral("ARM_CODE"));
    e.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    e.termCode = apara(l, QStringLiteral("TERM_CODE"));
    e.navCode = apara(l, QStringLiteral("NAV_CODE"));
    e.portCode = apara(l, QStringLiteral("PORT_CODE"));
    e.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    // Selected from MOTORISTAS and not from the visit's MOTO_ID_IN: it is empty when the driver's
    // row is gone, even if the visit still names an id.
    e.motoId = idOpcional(l, QStringLiteral("MOTO_ID"));
    e.motoCpf = apara(l, QStringLiteral("MOTO_CPF"));
    e.motoRg = apara(l, QStringLiteral("MOTO_RG"));
    e.motoNome = apara(l, QStringLiteral("MOTO_NOME"));
    e.bl = l.texto(QStringLiteral("CRUN_BL"));
    e.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
    return e;
}

VisitaGravada gravaEntrada(db::Connection& c, const EntradaVisita& e, qint64 visitaDaTela)
{
    // Tested before the read below, since the open visit must be looked up in the same transaction
    // that writes. It is a logic_error, not a Recusa: the caller is wrong, not the clerk's data.
    if (!c.inTransaction())
        throw std::logic_error("a visita só é gravada dentro da transação da gravação");
    return gravaEntrada(c, e, visitaDaTela, visitaAberta(c, e.numero));
}

VisitaGravada gravaEntrada(db::Connection& c, const EntradaVisita& e, qint64 visitaDaTela, const std::optional<VisitaAberta>& aberta)
{
    if (!c.inTransaction())
        throw std::logic_error("a visita só é gravada dentro da transação da gravação");
    // The activity is compared before the id, so the clerk learns the name of the other movement
    // first. With corrigeOutraAtividade and visit 50 on the screen, open visit 50 of activity 7
    // passes, but open visit 51 of activity 7 is still refused here.
    if (aberta && aberta->atividadeEntrada != e.atividade && !(e.corrigeOutraAtividade && aberta->crunId == visitaDaTela))
        throw Recusa(*mensagemDaVisitaAberta(*aberta, e.atividade));
    // From here the activity matches or may be replaced. A new entry has visitaDaTela 0, so any
    // open visit differs from it and is refused.
    if (aberta && aberta->crunId != visitaDaTela)
        throw Recusa(kVisitaMudouEmOutraEstacao);
    if (!aberta && visitaDaTela != 0)
        throw Recusa(kVisitaNaoEstaMaisAberta);

    // Columns written alike on a new and a corrected visit. The form's own columns are appended
    // next and must not repeat one of these, or the statement would name a column twice.
    QList<Valor> comuns = {
        {QStringLiteral("CRUN_COMPLETED"), QStringLiteral("F")},
        {QStringLiteral("ACTVY_ID_IN"), e.atividade},
        {QStringLiteral("CRUN_NUMERO"), e.numero},
        {QStringLiteral("CNTR_ID"), e.cntrId},
        {QStringLiteral("DEPOT_ID"), e.depotId},
        {QStringLiteral("ARM_ID"), e.armId},
        {QStringLiteral("ARM_ID_OUT"), e.armId},
        {QStringLiteral("DATA_IN"), e.dataEntrada},
    };
    comuns += e.colunas;

    VisitaGravada g;
    if (aberta) {
        QVariantList params;
        QString sets = atribuicoesDaCorrecao(comuns, params);
        // The stamp and the cargo are added as SQL text without a "?", so they do not shift the
        // parameters. COALESCE keeps a stamp already there.
        if (e.carimbaCorrecao)
            sets += QStringLiteral(", DATA_IN_ATUA = COALESCE(DATA_IN_ATUA, %1)").arg(c.dialect().agora());
        if (e.cargaNaCorrecao)
            sets += QStringLiteral(", CARG_ID = COALESCE(CARG_ID, 1)");
        // Appended after all the SET values because the WHERE placeholder comes last in the text.
        params << aberta->crunId;
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET ") + sets + QStringLiteral(" WHERE CRUN_ID = ?"), params);
        g.crunId = aberta->crunId;
        // The number may be empty here; numeraEntrada draws one later in that case.
        g.intercambio = aberta->intercambio;
        return g;
    }
    QList<Valor> novas = comuns;
    novas += {
        {QStringLiteral("CRUN_STATUS"), e.statusNovo.isEmpty() ? QStringLiteral("WS") : e.statusNovo},
        {QStringLiteral("CRUN_STATUS_MAQ"), e.reefer ? QVariant(QStringLiteral("SP")) : nuloTexto()},
        {QStringLiteral("CARG_ID"), 1},
        {QStringLiteral("CRUN_HDAMAGE"), e.zeraAvariaNova ? QVariant(0) : QVariant(QMetaType::fromType<int>())},
        {QStringLiteral("CRUN_VL_IN"), e.valorHandling.isValid() ? e.valorHandling : nuloNumero()},
    };
    // The new visit takes its interchange number and its EDI stamp as it is inserted: the largest
    // table, with its many indexes, is written once instead of once and twice more.
    g.intercambio = proximoIntercambio(c);
    // The drawn number goes in as an ordinary column, so the caller's later numeraEntrada finds it
    // in VisitaGravada and neither reads nor writes.
    novas.append({QStringLiteral("CRUN_INTER_IN"), *g.intercambio});
    QStringList nomes, marcas;
    QVariantList params;
    for (const Valor& v : std::as_const(novas)) {
        db::exigeIdentificador(v.coluna);
        nomes << v.coluna;
        marcas << QStringLiteral("?");
        params << v.valor;
    }
    // The clock expression takes a place in `marcas` but adds no parameter; names and marks must
    // stay equal in count, parameters need not.
    if (e.carimbaNova) {
        nomes << QStringLiteral("DATA_IN_ATUA");
        marcas << c.dialect().agora();
    }
    // The unit's type copied on the visit (the database keeps it; sent here so that it is right at once).
    nomes << QStringLiteral("CRUN_TYPE_ID");
    // This mark holds a "?" of its own, so the container id has to be the last parameter, as this
    // is the last column.
    marcas << QStringLiteral("(SELECT TYPE_ID FROM CONTAINER WHERE CNTR_ID = ?)");
    params << e.cntrId;
    g.crunId = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (%1) VALUES (%2) RETURNING CRUN_ID")
                            .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                        params)
                   .toLongLong();
    g.incluida = true;
    return g;
}

namespace {

// Gives a visit its number once: a second call returns the stored one and leaves the counter
// alone. `coluna` is spliced in unchecked, so pass literals only, as the two callers do.
int numera(db::Connection& c, qint64 crunId, const QString& coluna)
{
    const QVariant atual = c.scalar(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(coluna), {crunId});
    // An invalid result means no such row, a null one means a visit not yet numbered. An invalid
    // QVariant also answers isNull() true, so this test has to come first.
    if (!atual.isValid())
        throw Recusa(kVisitaNaoEstaMaisAberta);
    if (!atual.isNull())
        return atual.toInt();
    const int numero = proximoIntercambio(c);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_ID = ?").arg(coluna), {numero, crunId});
    return numero;
}

}  // namespace

int numeraEntrada(db::Connection& c, qint64 crunId)
{
    return numera(c, crunId, QStringLiteral("CRUN_INTER_IN"));
}

int numeraEntrada(db::Connection& c, const VisitaGravada& v)
{
    return v.intercambio ? *v.intercambio : numeraEntrada(c, v.crunId);
}

int numeraSaida(db::Connection& c, qint64 crunId)
{
    return numera(c, crunId, QStringLiteral("CRUN_INTER_OUT"));
}

// Trusts `atual` without reading the row, so it must come from this transaction; an outdated empty
// value would replace a number already written.
int numeraSaida(db::Connection& c, qint64 crunId, const std::optional<int>& atual)
{
    if (atual)
        return *atual;
    const int numero = proximoIntercambio(c);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_INTER_OUT = ? WHERE CRUN_ID = ?"), {numero, crunId});
    return numero;
}

std::optional<QString> recusaVisitaAberta(db::Connection& c, const db::DbError& e, const QString& numero, int atividade)
{
    // Other database errors are left to the caller's handling, as is a repeated value in a save
    // whose unit has no open visit.
    if (e.tipo() != db::TipoErro::Unicidade)
        return std::nullopt;
    const std::optional<VisitaAberta> aberta = visitaAberta(c, numero);
    if (!aberta)
        return std::nullopt;
    return mensagemDaVisitaAberta(*aberta, atividade);
}

namespace {

// The gate-out write of a visit under the state condition; Recusa when the visit is not (or no longer)
// in that state. Answers the row written, with its CRUN_INTER_OUT.
db::Leitor escreveSaida(db::Connection& c, qint64 crunId, const SaidaVisita& s, const QString& condicao, const QVariantList& condicoes)
{
    QList<Valor> colunas = {
        {QStringLiteral("CRUN_COMPLETED"), QStringLiteral("T")},
        {QStringLiteral("ACTVY_ID_OUT"), s.atividade},
        {QStringLiteral("DATA_OUT"), s.dataSaida},
    };
    // The form's gate-out columns follow the three fixed ones and must not repeat them.
    colunas += s.colunas;
    QVariantList params;
    QString sets = atribuicoes(colunas, params);
    if (s.marcaSaidaAtua)
        sets += QStringLiteral(", DATA_OUT_ATUA = COALESCE(DATA_OUT_ATUA, %1)").arg(c.dialect().agora());
    // Parameters follow the text: SET values, then the id, then the values of `condicao`, which
    // must hold as many "?" as `condicoes` has entries.
    params << crunId;
    params += condicoes;
    db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET ") + sets + QStringLiteral(" WHERE CRUN_ID = ? AND ") + condicao +
                            QStringLiteral(" RETURNING CRUN_ID, CRUN_INTER_OUT"),
                        params);
    // No returned row means the id or the state did not match and nothing was written. On success
    // the reader already stands on the row, so callers read it without calling proxima() again.
    if (!l.proxima())
        throw Recusa(kVisitaNaoEstaMaisAberta);
    return l;
}

}  // namespace

bool fechaVisita(db::Connection& c, qint64 crunId, const SaidaVisita& s)
{
    if (!c.inTransaction())
        throw std::logic_error("a visita só é fechada dentro da transação da gravação");
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_COMPLETED, ACTVY_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    if (!l.proxima())
        throw Recusa(kVisitaNaoEstaMaisAberta);
    const bool aberta = aparaEspacos(l.texto(QStringLiteral("CRUN_COMPLETED"))) == QLatin1String("F");
    const std::optional<int> saida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    using E = SaidaVisita::Esperada;
    // For activity 16, a visit closed by 16 can be corrected and one closed by 13 cannot. One
    // closed with no activity is accepted only under Liberada; under Qualquer it is refused.
    const bool corrigivel = saida == s.atividade || (s.esperada == E::Liberada && !saida);
    if ((!aberta && !corrigivel) || (aberta && s.esperada == E::Liberada) || (!aberta && s.esperada == E::Aberta))
        throw Recusa(kVisitaNaoEstaMaisAberta);
    // The state read above is the condition of the write, so a release another workstation committed
    // in between is not overwritten.
    const QString condicao = aberta ? QStringLiteral("CRUN_COMPLETED = 'F'")
                             : saida ? QStringLiteral("CRUN_COMPLETED <> 'F' AND ACTVY_ID_OUT = ?")
                                     : QStringLiteral("CRUN_COMPLETED <> 'F' AND ACTVY_ID_OUT IS NULL");
    QVariantList condicoes;
    // A closed visit with an activity gets this far only if that activity equals s.atividade, so
    // binding s.atividade binds the value just read.
    if (!aberta && saida)
        condicoes << s.atividade;
    escreveSaida(c, crunId, s, condicao, condicoes);
    return aberta;
}

// Unlike fechaVisita, it reads nothing beforehand: the expected state goes straight into the
// UPDATE's condition, and a mismatch surfaces as the Recusa of escreveSaida.
VisitaLiberada liberaVisita(db::Connection& c, qint64 crunId, const SaidaVisita& s)
{
    if (!c.inTransaction())
        throw std::logic_error("a visita só é fechada dentro da transação da gravação");
    if (s.esperada == SaidaVisita::Esperada::Qualquer)
        throw std::logic_error("a liberação diz o estado da visita que a tela carregou");
    // The write's condition is the state the screen loaded: an open visit for a new release, one this
    // activity released (or closed without a gate-out activity) for a correction; with
    // qualquerSaidaCorrigida, one closed by any gate-out.
    const bool nova = s.esperada == SaidaVisita::Esperada::Aberta;
    // The parentheses around the OR are needed: escreveSaida puts "CRUN_ID = ? AND" in front, and
    // without them the IS NULL side would match closed visits of other units. For a new release
    // qualquerSaidaCorrigida has no effect.
    const QString condicao = nova                      ? QStringLiteral("CRUN_COMPLETED = 'F'")
                             : s.qualquerSaidaCorrigida ? QStringLiteral("CRUN_COMPLETED <> 'F'")
                                                        : QStringLiteral("CRUN_COMPLETED <> 'F' AND (ACTVY_ID_OUT = ? OR ACTVY_ID_OUT IS NULL)");
    QVariantList condicoes;
    // Only the third condition has a placeholder, so only it gets a value.
    if (!nova && !s.qualquerSaidaCorrigida)
        condicoes << s.atividade;
    db::Leitor l = escreveSaida(c, crunId, s, condicao, condicoes);
    return VisitaLiberada{inteiroOpcional(l, QStringLiteral("CRUN_INTER_OUT"))};
}

}  // namespace qv::dados
