/*
 * Reads, counts and cancels the receiving pre-registrations of PRECADRECEB, and holds the code
 * lists that give their types, authorisations and payers a text. A row is open while
 * PRECAD_COMPLETED is 'F'; the list, the totals and the cancelling all turn on that flag, while
 * the read of a single record ignores it. The list and the totals build their conditions from one
 * filter, so they speak of the same rows. The list can also count the totals while it reads, and
 * the separate total queries give the same figures straight from the database. Cancelling closes
 * the row instead of deleting it, and removes only its dependent rows.
 */
#include "pregate/dados/PreCadastrosRecebimento.h"

#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Termos.h"
#include "common/dados/Valores.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qv::dados {

namespace {

// The open rows' filter. Depot and line stay out of the engine's choice of index: their indexes hold
// every closed row of the history, while the open rows' own index holds only what is open.
Termos termosDoFiltro(db::Connection& c, const FiltroPreCadReceb& f)
{
    // Each filter field that is set adds one condition starting with AND, so the text must follow
    // an existing WHERE; with an empty filter nothing is added. The values keep the order of their
    // question marks, and callers must bind them in that order.
    const db::Dialect& d = c.dialect();
    Termos t;
    if (f.soColetor)
        t.sql += QStringLiteral(" AND P.PRECAD_COLETOR = 'T'");
    if (f.depotId)
        t.poe(d.semIndiceInteiro(QStringLiteral("P.DEPOT_ID")) + QStringLiteral(" = ?"), *f.depotId);
    if (f.armId)
        t.poe(d.semIndiceInteiro(QStringLiteral("P.ARM_ID")) + QStringLiteral(" = ?"), *f.armId);
    // An empty container means no condition, not a search for rows without one. The comparison is
    // an exact match on the stored text, so part of a number finds nothing.
    if (!f.container.isEmpty())
        t.poe(QStringLiteral("P.PRECAD_CONTAINER = ?"), f.container);
    return t;
}

// The joins from a pre-registration to its registers, with the pre-registration's side kept out of
// SQLite's choice of index: the read starts from the open rows' index and looks each register up by its
// key, never from a register into every row of the history that names it.
QString junta(db::Connection& c, const QString& tabela, const QString& alias, const QString& coluna)
{
    // For CNTR_TYPE, T and TYPE_ID this gives " JOIN CNTR_TYPE T ON T.TYPE_ID = " and then
    // P.TYPE_ID as the dialect wraps it. The key must have the same name in both tables and the
    // pre-registration must go by the alias P. The leading blank lets a caller put " LEFT" in
    // front.
    return QStringLiteral(" JOIN ") + tabela + QLatin1Char(' ') + alias + QStringLiteral(" ON ") + alias + QLatin1Char('.') + coluna +
           QStringLiteral(" = ") + c.dialect().semIndice(QStringLiteral("P.") + coluna);
}

// Keeps a null apart from an empty text, which a plain QString would blur for the caller.
std::optional<QString> textoComoEsta(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.texto(coluna);
}

// A number as the list shows it: without decimals when it is whole.
QString textoNumero(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const double v = valor.toDouble();
    // 28000.0 is shown as "28000" and 28000.5 as "28000.50". The bound keeps the cast well inside
    // the range of qint64, where a double still holds whole numbers exactly; larger values take
    // the branch with decimals.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'f', 2);
}

// Serves both grouped totals and keeps the order of the statement's rows. comArmador has to agree
// with the SELECT: set it only when ARM_CODE is among the columns; otherwise armCode keeps its
// default.
QList<TotalPreCadReceb> leTotais(db::Connection& c, const QString& sql, const QVariantList& valores, bool comArmador)
{
    QList<TotalPreCadReceb> out;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        TotalPreCadReceb t;
        if (comArmador)
            t.armCode = apara(l, QStringLiteral("ARM_CODE"));
        t.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
        t.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
        t.qtd = l.inteiro(QStringLiteral("QTD"));
        out.append(t);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Code lists

const QList<TipoRecebimento>& TipoPreCadastroRecebimento()
{
    // Built on the first call and kept for the whole run, so the reference stays valid. Type code
    // and activity are different numbers that overlap: type 3 has activity 1, while activity 3
    // belongs to type 0. Types 0, 1 and 5 have an empty list text; for 0 and 1 the list shows the
    // client's name instead.
    static const QList<TipoRecebimento> tipos{
        {0, QStringLiteral("Devolução de Importação"), 3, QString(), true},
        {1, QStringLiteral("Devolução de Exportação"), 2, QString(), true},
        {2, QStringLiteral("Devolução de OffHire"), 6, QStringLiteral("DEVOLUÇÃO OFFHIRE"), true},
        {3, QStringLiteral("Descarga de Vazio"), 1, QStringLiteral("DESCARGA VAZIO"), true},
        {4, QStringLiteral("Tansferencia Rodoviária"), 4, QStringLiteral("TRANSF.RODOVIARIA"), true},
        {5, QStringLiteral("Devolução de Locação"), 7, QString(), false},
    };
    return tipos;
}

// Returns a copy of the entry, or nothing for a code outside the list, such as 6. Codes must stay
// unique, because the first match wins.
std::optional<TipoRecebimento> tipoRecebimento(int codigo)
{
    for (const TipoRecebimento& t : TipoPreCadastroRecebimento())
        if (t.codigo == codigo)
            return t;
    return std::nullopt;
}

int tipoMostrado(const std::optional<int>& tipo)
{
    // A row without a type is shown as type 0, so after this call it can't be told from a row that
    // stores 0.
    return tipo.value_or(0);
}

// Type 2 gives activity 6, and an unknown type gives 0. No entry of the list has activity 0, so
// callers can take 0 as "no activity". A null type has to be settled before the call, since only a
// plain number is accepted.
int atividadeDoTipoRecebimento(int tipo)
{
    const std::optional<TipoRecebimento> t = tipoRecebimento(tipo);
    return t ? t->atividade : 0;
}

const QList<AutorizacaoRecebimentoItem>& AutorizacaoRecebimento()
{
    static const QList<AutorizacaoRecebimentoItem> itens{
        {kAutorSemAutorizacao, QStringLiteral("Sem autorização de recebimento")},
        {kAutorLivre, QStringLiteral("Recebimento livre")},
        {kAutorLiberado, QStringLiteral("Recebimento autorizado")},
        {kAutorArmador, QStringLiteral("Recebimento autorizado, armador pagador")},
    };
    return itens;
}

const QList<TipoPagadorItem>& TipoPagador()
{
    // Every payer kind carries two codes, a letter and a digit, for two different columns of the
    // record, and names the register its payer is looked up in. Both codes must stay unique, since
    // each of the two lookups below stops at its first match. The last kind has no register.
    static const QList<TipoPagadorItem> itens{
        {QStringLiteral("Importador"), QStringLiteral("I"), QStringLiteral("1"), CadastroPagador::Cliente},
        {QStringLiteral("Transportadora"), QStringLiteral("T"), QStringLiteral("2"), CadastroPagador::Transportadora},
        {QStringLiteral("Armador"), QStringLiteral("E"), QStringLiteral("3"), CadastroPagador::Armador},
        {QStringLiteral("Outros"), QStringLiteral("O"), QStringLiteral("4"), CadastroPagador::Despachante},
        {QStringLiteral("À Definir"), QStringLiteral("D"), QStringLiteral("5"), CadastroPagador::Nenhum},
    };
    return itens;
}

std::optional<TipoPagadorItem> pagadorPorClienteTipo(const QString& clienteTipo)
{
    // Blanks around the letter and its case don't matter: " t " becomes "T" and finds
    // Transportadora. An empty text matches no entry and gives nothing.
    const QString c = aparaEspacos(clienteTipo).toUpper();
    for (const TipoPagadorItem& p : TipoPagador())
        if (p.clienteTipo == c)
            return p;
    return std::nullopt;
}

std::optional<TipoPagadorItem> pagadorPorTpPagador(const QString& tpPagador)
{
    // Only trimmed, because these codes are digits and have no case.
    const QString c = aparaEspacos(tpPagador);
    for (const TipoPagadorItem& p : TipoPagador())
        if (p.tpPagador == c)
            return p;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// The record

std::optional<PreCadastroRecebimento> lePreCadastroRecebimento(db::Connection& c, qint64 precadId)
{
    // Fetches the row by its id whether it is open or closed. The fields below are read by column
    // name, so a column added there must be added to this SELECT as well.
    db::Leitor l = c.le(
        QStringLiteral("SELECT PRECAD_ID, PRECAD_TIPO, ACTVY_ID, PRECAD_DATA, PRE_DATA_IN, PRECAD_COMPLETED, PRECAD_CONTAINER, "
                       "CNTR_ID, TYPE_ID, ARM_ID, PRECAD_OFF_HIRE, OFFHIRE_ID, PRECAD_MARCA, TIPO_AVAR, NAV_ID, VIAGEM, PORT_ID, "
                       "TERM_ID, CLIENTE_ID, PRECAD_BL, OVER_DATA, AGIMP_ID, TRANSP_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, "
                       "MOTO_ID, DEPOT_ID, PRE_STATUS, DATA_VIST, CARG_ID, PRECAD_AUTOR, PRECAD_CLIENTE_TIPO, PRECAD_TP_PAGADOR, "
                       "PRECAD_PAGADOR_ID, PRECAD_DT_INCLUSAO, PRECAD_DT_AUTORIZACAO, PRECAD_AUT_CONTATO, PRECAD_DT_CONFIG_PAG, "
                       "PRECAD_VL_AVARIA, PRECAD_COLETOR, PRECAD_RECUSA, PRECAD_RECUSA_DATA, PRECAD_RECUSA_MOTIVO "
                       "FROM PRECADRECEB WHERE PRECAD_ID = ?"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroRecebimento p;
    p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    // Null has to survive here: 0 is a real type code, and only tipoMostrado decides that a
    // missing type is shown as 0.
    p.tipo = inteiroOpcional(l, QStringLiteral("PRECAD_TIPO"));
    p.atividade = inteiroOpcional(l, QStringLiteral("ACTVY_ID"));
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.dataInclusao = l.dataHora(QStringLiteral("PRE_DATA_IN"));
    // 'F' while the pre-registration is open and 'T' once it has been cancelled; the list and the
    // totals select on 'F'.
    p.situacao = apara(l, QStringLiteral("PRECAD_COMPLETED"));
    p.container = apara(l, QStringLiteral("PRECAD_CONTAINER"));
    p.cntrId = l.id(QStringLiteral("CNTR_ID"));
    p.typeId = l.id(QStringLiteral("TYPE_ID"));
    p.armId = l.id(QStringLiteral("ARM_ID"));
    p.offHire = textoOpcional(l, QStringLiteral("PRECAD_OFF_HIRE"));
    p.offhireId = l.id(QStringLiteral("OFFHIRE_ID"));
    p.marca = apara(l, QStringLiteral("PRECAD_MARCA"));
    p.tipoAvaria = apara(l, QStringLiteral("TIPO_AVAR"));
    p.navId = l.id(QStringLiteral("NAV_ID"));
    p.viagem = apara(l, QStringLiteral("VIAGEM"));
    p.portId = l.id(QStringLiteral("PORT_ID"));
    p.termId = l.id(QStringLiteral("TERM_ID"));
    p.clienteId = l.id(QStringLiteral("CLIENTE_ID"));
    p.bl = apara(l, QStringLiteral("PRECAD_BL"));
    p.overData = l.dataHora(QStringLiteral("OVER_DATA"));
    p.agimpId = l.id(QStringLiteral("AGIMP_ID"));
    p.transpId = l.id(QStringLiteral("TRANSP_ID"));
    p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    p.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    p.cpf = apara(l, QStringLiteral("PRECAD_RG"));
    p.motoId = l.id(QStringLiteral("MOTO_ID"));
    p.depotId = l.id(QStringLiteral("DEPOT_ID"));
    p.status = textoOpcional(l, QStringLiteral("PRE_STATUS"));
    p.dataVistoria = l.dataHora(QStringLiteral("DATA_VIST"));
    p.cargId = l.id(QStringLiteral("CARG_ID"));
    p.autor = textoOpcional(l, QStringLiteral("PRECAD_AUTOR"));
    p.clienteTipo = textoOpcional(l, QStringLiteral("PRECAD_CLIENTE_TIPO"));
    p.tpPagador = textoOpcional(l, QStringLiteral("PRECAD_TP_PAGADOR"));
    p.pagadorId = l.id(QStringLiteral("PRECAD_PAGADOR_ID"));
    p.dataInclusaoAutorizacao = l.dataHora(QStringLiteral("PRECAD_DT_INCLUSAO"));
    p.dataAutorizacao = l.dataHora(QStringLiteral("PRECAD_DT_AUTORIZACAO"));
    p.contatoAutorizacao = apara(l, QStringLiteral("PRECAD_AUT_CONTATO"));
    p.dataConfirmacaoPagamento = l.data(QStringLiteral("PRECAD_DT_CONFIG_PAG"));
    // Assigned only when the column holds a value, so a missing damage amount isn't taken from a
    // reading of null.
    if (!l.nulo(QStringLiteral("PRECAD_VL_AVARIA")))
        p.valorAvaria = l.numero(QStringLiteral("PRECAD_VL_AVARIA"));
    p.coletor = apara(l, QStringLiteral("PRECAD_COLETOR"));
    p.recusa = textoComoEsta(l, QStringLiteral("PRECAD_RECUSA"));
    p.recusaData = l.dataHora(QStringLiteral("PRECAD_RECUSA_DATA"));
    p.recusaMotivo = apara(l, QStringLiteral("PRECAD_RECUSA_MOTIVO"));
    return p;
}

// ---------------------------------------------------------------------------------------------------
// The open list

QString PreCadRecebAberto::textoCliente() const
{
    // Types 0 and 1, and rows without a type, show the client's name. The others show the fixed
    // text of their type, so type 3 gives "DESCARGA VAZIO" whoever the client is; type 5 and
    // unknown codes give an empty text.
    const int t = tipoMostrado(tipo);
    if (t == 0 || t == 1)
        return cliente;
    const std::optional<TipoRecebimento> k = tipoRecebimento(t);
    return k ? k->textoLista : QString();
}

// Turns minutes into days, hours and minutes: 1505 is 1 day with 65 minutes left over, written "1D
// 01:05". The day part is left out when it is zero, so 65 gives "01:05" and -5 gives "-00:05".
QString textoTempoDecorrido(qint64 minutos)
{
    // Written character by character: the list writes one for every row of every refresh.
    const bool negativo = minutos < 0;
    // The split works on the absolute value. In C++ the remainder of a negative number is negative
    // or zero, and adding that to '0' below would not give a digit.
    const qint64 m = negativo ? -minutos : minutos;
    const qint64 dias = m / 1440;
    const int horas = int((m % 1440) / 60);
    const int resto = int(m % 60);
    QString r;
    // Room for the longest result, so the text never grows while it is built: a sign, 16 digits of
    // days, "D " and five characters of time make 24.
    r.reserve(24);
    if (negativo)
        r += QLatin1Char('-');
    if (dias != 0) {
        r += QString::number(dias);
        r += QLatin1String("D ");
    }
    // Hours are at most 23 and minutes at most 59, so two digits each are enough.
    r += QLatin1Char(char('0' + horas / 10));
    r += QLatin1Char(char('0' + horas % 10));
    r += QLatin1Char(':');
    r += QLatin1Char(char('0' + resto / 10));
    r += QLatin1Char(char('0' + resto % 10));
    return r;
}

namespace {

// The totals' grouping key: the values as stored, a null apart from an empty text.
struct ChaveTotal {
    // armCode stays null in the keys of the totals by type. It is then equal in all of them and
    // has no effect on their grouping or order.
    std::optional<QString> armCode, typeCode, typeNome;
};

// Ascending, a null first (SQLite) or last (PostgreSQL).
int comparaOpcional(const std::optional<QString>& a, const std::optional<QString>& b, bool nulosPrimeiro)
{
    // Two nulls must compare equal, or each row with a null would open a group of its own and the
    // map's ordering would be broken. With nulls first, a null on the left gives -1; with nulls
    // last it gives 1.
    if (!a || !b) {
        if (!a && !b)
            return 0;
        return !a == nulosPrimeiro ? -1 : 1;
    }
    return comparaPorCodigo(*a, *b);
}

// The groups of one total in the order of its statement: by line code (per line and type), then type
// code, and, between groups the statement leaves in no order (one code under two names), by name.
struct OrdemTotal {
    bool nulosPrimeiro = true;
    bool operator()(const ChaveTotal& a, const ChaveTotal& b) const
    {
        // This order also decides what counts as one group: the map merges two keys when neither
        // sorts before the other, that is, when all three comparisons give 0. A field added to the
        // key must be compared here too, or groups differing only in it would be merged.
        int r = comparaOpcional(a.armCode, b.armCode, nulosPrimeiro);
        if (r == 0)
            r = comparaOpcional(a.typeCode, b.typeCode, nulosPrimeiro);
        if (r == 0)
            r = comparaOpcional(a.typeNome, b.typeNome, nulosPrimeiro);
        return r < 0;
    }
};

// The map already holds the groups in their final order, so they are just copied out. Trimming
// waits until now because the groups are formed on the stored values: two codes that differ only
// in blanks remain two rows, and a null comes out as an empty text.
QList<TotalPreCadReceb> totaisDosGrupos(const std::map<ChaveTotal, qint64, OrdemTotal>& grupos)
{
    QList<TotalPreCadReceb> out;
    out.reserve(qsizetype(grupos.size()));
    for (const auto& [chave, qtd] : grupos) {
        TotalPreCadReceb t;
        t.armCode = aparaEspacos(chave.armCode.value_or(QString()));
        t.typeCode = aparaEspacos(chave.typeCode.value_or(QString()));
        t.typeNome = aparaEspacos(chave.typeNome.value_or(QString()));
        t.qtd = qtd;
        out.append(t);
    }
    return out;
}

// The list's read; with `totais`, the open rows with a type whatever their carrier and line, the
// list's rows kept, the three totals counted from all of them.
QList<PreCadRecebAberto> leAbertos(db::Connection& c, const FiltroPreCadReceb& filtro, const std::optional<QDateTime>& agora,
                                   AbertosComTotais* totais)
{
    const db::Dialect& d = c.dialect();
    const bool postgres = c.engine() == db::Engine::PostgreSQL;
    // The moment the elapsed times run to, read once for the whole list.
    QVariantList valores;
    const QString momento = momentoDaLista(c, agora, valores);
    const Termos t = termosDoFiltro(c, filtro);
    // The filter's values go in after whatever momentoDaLista put there. In the statement the
    // table of the moment stands in the FROM part, ahead of the filter's conditions in the WHERE,
    // and the question marks are bound in that order.
    valores.append(t.valores);

    // The totals' rows have a type, and a carrier and a line or not: joined to those two as the list
    // is, with a flag for the rows the list shows.
    const auto juntaOpcional = [&](const QString& tabela, const QString& alias, const QString& coluna) {
        // Without totals, a row lacking a carrier or a line drops out in the database. With totals
        // it has to come through to be counted, and the loop below leaves it out of the list
        // instead. The join to CNTR_TYPE is never made optional, so a row without a type is in
        // neither the list nor the totals.
        return totais ? QStringLiteral(" LEFT") + junta(c, tabela, alias, coluna) : junta(c, tabela, alias, coluna);
    };
    QString extras;
    if (totais) {
        // The two register keys are null exactly when the optional join found nothing. Testing the
        // name or the code instead would confuse a missing register row with one whose text is
        // null.
        extras = QStringLiteral(", T.TYPE_NOME, TR.TRANSP_ID AS QV_TRANSPORTADORA, A.ARM_ID AS QV_ARMADOR");
        // Whether the database orders texts by code point, as the totals are put in order here.
        if (postgres)
            extras += QStringLiteral(", ") + c.dialect().textosPorCodigo() + QStringLiteral(" AS QV_POR_CODIGO");
    }

    // The client's name and mark are looked up by key for each listed row: joined, PostgreSQL hashes the
    // whole client register (tens of thousands of rows) at every refresh for a few hundred open rows.
    // The seconds elapsed, rounded (SQLite's day fractions are not exact), whole minutes taken here.
    const QString segundos = QStringLiteral("CAST(ROUND(") + d.diferencaMinutos(QStringLiteral("R.QV_AGORA"), QStringLiteral("P.PRECAD_DATA")) +
                             QStringLiteral(" * 60) AS BIGINT)");
    // The CASE terms put rows without a date, and then rows without an authorisation, first on
    // both engines, whose own placing of nulls differs. PRECAD_ID settles ties, so equal rows
    // don't change places between refreshes. Cargo and container are LEFT joins because a row
    // without them still belongs in the list. The table of the moment is cross joined and must
    // have exactly one row, or every pre-registration would be repeated.
    const QString sql =
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_DATA, ") + segundos +
        QStringLiteral(" AS QV_SEGUNDOS, P.PRECAD_PLACA, P.PRECAD_CONTAINER, P.PRECAD_AUTOR, P.PRECAD_TIPO, P.PRECAD_RECUSA, "
                       "P.PRECAD_COLETOR, P.PRE_STATUS, TR.TRANSP_NOME, "
                       "(SELECT CL.CLIENTE_NOME FROM CLIENTES CL WHERE CL.CLIENTE_ID = P.CLIENTE_ID) AS CLIENTE_NOME, "
                       "(SELECT CL.CLIENTE_VIP FROM CLIENTES CL WHERE CL.CLIENTE_ID = P.CLIENTE_ID) AS CLIENTE_VIP, "
                       "T.TYPE_CODE, A.ARM_CODE, CG.CARG_CODE, CT.CNTR_PAYLOAD") +
        extras + QStringLiteral(" FROM PRECADRECEB P") +
        juntaOpcional(QStringLiteral("TRANSPORT"), QStringLiteral("TR"), QStringLiteral("TRANSP_ID")) +
        junta(c, QStringLiteral("CNTR_TYPE"), QStringLiteral("T"), QStringLiteral("TYPE_ID")) +
        juntaOpcional(QStringLiteral("ARMADOR"), QStringLiteral("A"), QStringLiteral("ARM_ID")) +
        QStringLiteral(" LEFT JOIN CARGAS CG ON CG.CARG_ID = P.CARG_ID "
                       "LEFT JOIN CONTAINER CT ON CT.CNTR_ID = P.CNTR_ID "
                       "CROSS JOIN ") +
        d.tabelaDoMomento(momento) +
        QStringLiteral(" R "
                       "WHERE P.PRECAD_COMPLETED = 'F'") +
        t.sql +
        QStringLiteral(" ORDER BY CASE WHEN P.PRECAD_DATA IS NULL THEN 0 ELSE 1 END, P.PRECAD_DATA, "
                       "CASE WHEN P.PRECAD_AUTOR IS NULL THEN 0 ELSE 1 END, P.PRECAD_AUTOR, P.PRECAD_ID");

    QList<PreCadRecebAberto> out;
    db::Leitor l = c.le(sql, valores);
    // Each column read once a row (its value, then what the list makes of it).
    const auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    const auto aparado = [&](const QVariant& v) { return aparaEspacos(texto(v)); };
    // Used where null and empty text mean different things: the grouping keys and the optional
    // fields of a row.
    const auto comoEsta = [](const QVariant& v) -> std::optional<QString> {
        if (v.isNull())
            return std::nullopt;
        return v.toString();
    };
    const OrdemTotal ordem{.nulosPrimeiro = !postgres};
    std::map<ChaveTotal, qint64, OrdemTotal> porTipo(ordem), porArmador(ordem);
    // Without a row the totals are empty under any order.
    bool porCodigo = true;
    qint64 total = 0;
    while (l.proxima()) {
        const QVariant typeCode = l.valor(QStringLiteral("TYPE_CODE"));
        const QVariant armCode = l.valor(QStringLiteral("ARM_CODE"));
        if (totais) {
            if (postgres)
                porCodigo = l.inteiro(QStringLiteral("QV_POR_CODIGO")) == 1;
            // The key starts without a line and is counted by type first; only then is armCode
            // filled in for the count by line. Setting it earlier would split the totals by type
            // into one group per line.
            ChaveTotal k{.typeCode = comoEsta(typeCode), .typeNome = comoEsta(l.valor(QStringLiteral("TYPE_NOME")))};
            ++total;
            ++porTipo[k];
            const bool comArmador = !l.nulo(QStringLiteral("QV_ARMADOR"));
            // A row without a line counts in the grand total and by type, but not by line, just as
            // the separate query by line joins it away. Of three rows of one type, one of them
            // without a line, the total and the type show 3 and the lines add up to 2.
            if (comArmador) {
                k.armCode = comoEsta(armCode);
                ++porArmador[k];
            }
            // The list's rows have a carrier and a line.
            if (!comArmador || l.nulo(QStringLiteral("QV_TRANSPORTADORA")))
                continue;
        }
        PreCadRecebAberto p;
        p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
        // Without a date there is nothing to measure from, so the elapsed time stays empty instead
        // of showing zero.
        if (p.data.isValid()) {
            // 119 seconds give 1 minute. -1 gives -((1 + 59) / 60) = -1, shown as "-00:01", and
            // -60 gives -1 as well. A plain division would cut -1 / 60 to 0 and hide that the date
            // lies ahead.
            const qint64 s = l.inteiro(QStringLiteral("QV_SEGUNDOS"));
            // Whole minutes, rounded down also before the moment (a date ahead of the clock).
            const qint64 minutos = s >= 0 ? s / 60 : -((-s + 59) / 60);
            p.tempo = textoTempoDecorrido(minutos);
        }
        p.placa = aparado(l.valor(QStringLiteral("PRECAD_PLACA")));
        p.container = aparado(l.valor(QStringLiteral("PRECAD_CONTAINER")));
        p.autor = comoEsta(l.valor(QStringLiteral("PRECAD_AUTOR")));
        // The type is left unset when null; textoCliente settles later what such a row shows.
        if (const QVariant v = l.valor(QStringLiteral("PRECAD_TIPO")); !v.isNull())
            p.tipo = int(v.toLongLong());
        p.recusa = comoEsta(l.valor(QStringLiteral("PRECAD_RECUSA")));
        p.coletor = aparado(l.valor(QStringLiteral("PRECAD_COLETOR")));
        if (const QVariant v = l.valor(QStringLiteral("PRE_STATUS")); !v.isNull())
            p.status = aparaEspacos(v.toString());
        p.transportadora = aparado(l.valor(QStringLiteral("TRANSP_NOME")));
        p.cliente = aparado(l.valor(QStringLiteral("CLIENTE_NOME")));
        p.clienteVip = comoEsta(l.valor(QStringLiteral("CLIENTE_VIP")));
        p.typeCode = aparado(typeCode);
        p.armCode = aparado(armCode);
        p.cargCode = aparado(l.valor(QStringLiteral("CARG_CODE")));
        p.payload = textoNumero(l.valor(QStringLiteral("CNTR_PAYLOAD")));
        out.append(p);
    }
    if (totais) {
        // When the database doesn't order texts by code point, the order made here could differ
        // from that of the total queries, so the totals are left unfilled. A caller must check
        // comTotais before using them, or it would take unfilled totals for an empty yard list. An
        // open list with no rows does count as having totals, all of them empty or zero.
        totais->comTotais = porCodigo;
        if (porCodigo) {
            totais->porTipo = totaisDosGrupos(porTipo);
            totais->porArmador = totaisDosGrupos(porArmador);
            totais->totalGeral = total;
        }
    }
    return out;
}

}  // namespace

// The list alone: no totals are counted, and the database itself drops the rows without a carrier
// or a line.
QList<PreCadRecebAberto> preCadastrosRecebimentoAbertos(db::Connection& c, const FiltroPreCadReceb& filtro,
                                                        const std::optional<QDateTime>& agora)
{
    return leAbertos(c, filtro, agora, nullptr);
}

AbertosComTotais preCadastrosRecebimentoAbertosComTotais(db::Connection& c, const FiltroPreCadReceb& filtro,
                                                         const std::optional<QDateTime>& agora)
{
    // Rows and totals come from one read, so no change made in between can set them at odds, as
    // could happen with separate queries. The filter is kept with the result so that its holder
    // can tell which selection it answers.
    AbertosComTotais r;
    r.filtro = filtro;
    r.linhas = leAbertos(c, filtro, agora, &r);
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Totals

QVariant TotalPreCadReceb::campo(const QString& nome) const
{
    // Gives access to a total by the column name of its query. Names must match exactly, in upper
    // case; any other name gives an invalid QVariant.
    if (nome == QLatin1String("ARM_CODE"))
        return armCode;
    if (nome == QLatin1String("TYPE_CODE"))
        return typeCode;
    if (nome == QLatin1String("TYPE_NOME"))
        return typeNome;
    if (nome == QLatin1String("QTD"))
        return qtd;
    return {};
}

QList<TotalPreCadReceb> totaisRecebimentoPorTipo(db::Connection& c, const FiltroPreCadReceb& filtro)
{
    // Joins only the type register, so rows without a carrier or a line are counted here although
    // the list leaves them out. The counts can therefore add up to more than the rows on show.
    const Termos t = termosDoFiltro(c, filtro);
    return leTotais(c,
                    QStringLiteral("SELECT T.TYPE_CODE, T.TYPE_NOME, COUNT(*) AS QTD FROM PRECADRECEB P") +
                        junta(c, QStringLiteral("CNTR_TYPE"), QStringLiteral("T"), QStringLiteral("TYPE_ID")) +
                        QStringLiteral(" WHERE P.PRECAD_COMPLETED = 'F'") +
                        t.sql + QStringLiteral(" GROUP BY T.TYPE_CODE, T.TYPE_NOME ORDER BY T.TYPE_CODE"),
                    t.valores, false);
}

QList<TotalPreCadReceb> totaisRecebimentoPorArmador(db::Connection& c, const FiltroPreCadReceb& filtro)
{
    // The inner join to ARMADOR leaves out rows without a line, so these counts can add up to less
    // than the grand total. A missing carrier makes no difference.
    const Termos t = termosDoFiltro(c, filtro);
    return leTotais(c,
                    QStringLiteral("SELECT A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME, COUNT(*) AS QTD FROM PRECADRECEB P") +
                        junta(c, QStringLiteral("CNTR_TYPE"), QStringLiteral("T"), QStringLiteral("TYPE_ID")) +
                        junta(c, QStringLiteral("ARMADOR"), QStringLiteral("A"), QStringLiteral("ARM_ID")) +
                        QStringLiteral(" WHERE P.PRECAD_COMPLETED = 'F'") +
                        t.sql + QStringLiteral(" GROUP BY A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME ORDER BY A.ARM_CODE, T.TYPE_CODE"),
                    t.valores, true);
}

qint64 totalGeralRecebimento(db::Connection& c, const FiltroPreCadReceb& filtro)
{
    // The join to CNTR_TYPE adds no column but keeps rows without a type out of the count, so that
    // the result equals the sum of the totals by type over the same data.
    const Termos t = termosDoFiltro(c, filtro);
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB P") +
                        junta(c, QStringLiteral("CNTR_TYPE"), QStringLiteral("T"), QStringLiteral("TYPE_ID")) +
                        QStringLiteral(" WHERE P.PRECAD_COMPLETED = 'F'") + t.sql,
                    t.valores)
        .toLongLong();
}

// ---------------------------------------------------------------------------------------------------
// Cancelling

CancelamentoRecebimento cancelaPreCadastroRecebimento(db::Connection& c, qint64 precadId, const QString& container,
                                                      const QString& usuario)
{
    CancelamentoRecebimento r = CancelamentoRecebimento::NaoEncontrado;
    c.transaction([&] {
        // Closed only while still open: a row its gate-in or another workstation closed since the list
        // was read keeps its damage and washing rows, and nothing is logged.
        bool fechou = false;
        {
            // The test for an open row and the closing are one statement, so two workstations
            // cancelling the same row can't both succeed. RETURNING yields a row only if the
            // update changed one, which is how the outcome is known. The inner braces end the
            // reader before other statements run on the connection.
            db::Leitor l = c.le(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' "
                                               "WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F' RETURNING PRECAD_ID"),
                                {precadId});
            fechou = l.proxima();
        }
        if (!fechou) {
            // Tells a row that was already closed from an id that doesn't exist. The query selects
            // the constant 1, so a valid value means the row is there.
            const bool existe = c.scalar(QStringLiteral("SELECT 1 FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId}).isValid();
            r = existe ? CancelamentoRecebimento::JaFechado : CancelamentoRecebimento::NaoEncontrado;
            return;
        }
        // Reached only by the call that closed the row. The pre-registration itself stays, marked
        // 'T', while its rows in these two tables are deleted.
        c.exec(QStringLiteral("DELETE FROM PRECAD_AVAIMP WHERE PRECAD_ID = ?"), {precadId});
        c.exec(QStringLiteral("DELETE FROM PRECAD_LAVAG WHERE PRECAD_ID = ?"), {precadId});
        // Written inside the transaction, so the log entry stands or falls with the cancelling.
        // The container and user passed in serve only this entry; the row is chosen by precadId
        // alone.
        insereLog(c, {aparaEspacos(container), QStringLiteral("Pre-Import - Talvik"), QStringLiteral("Exclusao"), usuario,
                      QStringLiteral("Pre-Import")});
        r = CancelamentoRecebimento::Cancelado;
    });
    return r;
}

}  // namespace qv::dados
