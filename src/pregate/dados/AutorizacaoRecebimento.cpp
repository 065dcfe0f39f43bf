/*
 * Reads what the damage authorisation form needs and stores its outcome through one
 * db::Connection. The reads are independent queries that copy columns into plain structs; the
 * single-row ones answer nullopt when nothing matches, while the queue answers a list. Client and
 * carrier look-ups share one reader, because both SELECT texts rename their columns to the same
 * QV_ aliases. The save depends on its order: the UPDATE of the pre-registration comes first,
 * since it also proves that the row exists, and the automatic rules run last because they work on
 * the values just stored.
 */
#include "pregate/dados/AutorizacaoRecebimento.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Termos.h"
#include "common/dados/Valores.h"
#include "containers/regras/AutorizacaoPreCad.h"

namespace qv::dados {

namespace {

// Keeps a null column apart from a stored empty text and does no trimming. That matters for a
// CNPJ: the look-ups below compare it with `=`, so a value handed on with its blanks or
// punctuation changed would no longer find its own row.
std::optional<QString> comoEsta(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.texto(coluna);
}

// The aliases are what lePagador reads by name, so a column added or renamed here has to change in
// the carrier text below as well. The text ends in a blank because the callers append their WHERE
// directly.
const QString kColunasCliente = QStringLiteral(
    "SELECT CLIENTE_ID AS QV_ID, CLIENTE_NOME AS QV_NOME, CLIENTE_ENDE AS QV_END, CLIENTE_CIDADE AS QV_CIDADE, "
    "CLIENTE_ESTADO AS QV_ESTADO, CLIENTE_CEP AS QV_CEP, CLIENTE_INC_EST AS QV_INSC, CLIENTE_TEL AS QV_TEL, "
    "CLIENTE_FAX AS QV_FAX, CLIENTE_CNPJ AS QV_CNPJ, CLIENTE_EMAIL AS QV_EMAIL, CLIENTE_EMAIL_TERMO AS QV_EMAIL_TERMO "
    "FROM CLIENTES ");
// The carrier text has no general e-mail column to offer, so a null takes its place and lePagador
// returns `email` as nullopt. The CAST gives that null a text type, which a bare NULL would not
// carry by itself.
const QString kColunasTransportadora = QStringLiteral(
    "SELECT TRANSP_ID AS QV_ID, TRANSP_NOME AS QV_NOME, TRANSP_END AS QV_END, TRANSP_CID AS QV_CIDADE, "
    "TRANSP_ESTADO AS QV_ESTADO, TRANSP_CEP AS QV_CEP, TRANSP_INC_EST AS QV_INSC, TRANSP_TEL AS QV_TEL, "
    "TRANSP_FAX AS QV_FAX, TRANSP_CNPJ AS QV_CNPJ, CAST(NULL AS VARCHAR(200)) AS QV_EMAIL, "
    "TRANSP_EMAIL_TERMO AS QV_EMAIL_TERMO FROM TRANSPORT ");

// Works for both registers and for both kinds of key: `valor` is bound to the one placeholder of
// the WHERE, be it an id or a CNPJ. Only the first row is read, so when several can match, the
// ORDER BY in the caller's text decides which one wins. The name is a plain text, so unlike the
// other texts it does not report a null.
std::optional<RegistroPagador> lePagador(db::Connection& c, const QString& sql, const QVariant& valor)
{
    db::Leitor l = c.le(sql, {valor});
    if (!l.proxima())
        return std::nullopt;
    RegistroPagador r;
    r.id = l.inteiro(QStringLiteral("QV_ID"));
    r.nome = l.texto(QStringLiteral("QV_NOME"));
    r.endereco = comoEsta(l, QStringLiteral("QV_END"));
    r.cidade = comoEsta(l, QStringLiteral("QV_CIDADE"));
    r.estado = comoEsta(l, QStringLiteral("QV_ESTADO"));
    r.cep = comoEsta(l, QStringLiteral("QV_CEP"));
    r.inscricao = comoEsta(l, QStringLiteral("QV_INSC"));
    r.telefone = comoEsta(l, QStringLiteral("QV_TEL"));
    r.fax = comoEsta(l, QStringLiteral("QV_FAX"));
    r.cnpj = comoEsta(l, QStringLiteral("QV_CNPJ"));
    r.email = comoEsta(l, QStringLiteral("QV_EMAIL"));
    r.emailTermo = comoEsta(l, QStringLiteral("QV_EMAIL_TERMO"));
    return r;
}

// The counterpart of lePagador for shipping lines. Both callers must select ARM_ID, ARM_NOME and
// ARM_CNPJ under exactly these names, and their ORDER BY picks the row when several match.
std::optional<ArmadorPagador> leArmador(db::Connection& c, const QString& sql, const QVariant& valor)
{
    db::Leitor l = c.le(sql, {valor});
    if (!l.proxima())
        return std::nullopt;
    ArmadorPagador a;
    a.id = l.inteiro(QStringLiteral("ARM_ID"));
    a.nome = l.texto(QStringLiteral("ARM_NOME"));
    a.cnpj = comoEsta(l, QStringLiteral("ARM_CNPJ"));
    return a;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The queue

QList<PreCadAguardandoAutorizacao> preCadastrosAguardandoAutorizacao(db::Connection& c, const std::optional<QDateTime>& agora)
{
    // The list is handed over empty and is bound to the query afterwards. The rest of the
    // statement uses literals and has no placeholder of its own, so a new `?` in it would also
    // need its value placed in the matching position of this list.
    QVariantList valores;
    const QString momento = momentoDaLista(c, agora, valores);
    // The moment is joined as table R, so the elapsed time of every row is measured to the same
    // instant. NAVIOS supplies no column: its inner join is there as a filter, and removing it
    // would let in pre-registrations without a registered ship. PRECAD_ID settles the order of
    // rows with an equal date.
    const QString sql =
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_DATA, ") +
        c.dialect().tempoDecorridoAte(QStringLiteral("P.PRECAD_DATA"), QStringLiteral("R")) +
        QStringLiteral(" AS QV_TEMPO, P.PRECAD_PLACA, P.PRECAD_CONTAINER, TR.TRANSP_NOME, CL.CLIENTE_NOME, T.TYPE_CODE, "
                       "A.ARM_CODE "
                       "FROM PRECADRECEB P "
                       "JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                       "JOIN CLIENTES CL ON CL.CLIENTE_ID = P.CLIENTE_ID "
                       "JOIN NAVIOS N ON N.NAV_ID = P.NAV_ID "
                       "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                       "CROSS JOIN ") +
        c.dialect().tabelaDoMomento(momento) +
        QStringLiteral(" R "
                       "WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_AUTOR = 'F' AND P.PRECAD_TIPO = 0 "
                       "ORDER BY P.PRECAD_DATA, P.PRECAD_ID");
    QList<PreCadAguardandoAutorizacao> out;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        PreCadAguardandoAutorizacao p;
        p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
        p.tempo = l.texto(QStringLiteral("QV_TEMPO"));
        p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
        p.container = apara(l, QStringLiteral("PRECAD_CONTAINER"));
        p.transportadora = apara(l, QStringLiteral("TRANSP_NOME"));
        p.cliente = apara(l, QStringLiteral("CLIENTE_NOME"));
        p.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
        p.armCode = apara(l, QStringLiteral("ARM_CODE"));
        out.append(p);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// The form's reads

std::optional<PreCadParaAutorizacao> preCadastroParaAutorizacao(db::Connection& c, qint64 precadId)
{
    // The unit's register row is found by its number, not by an id, and the inner join makes that
    // row compulsory. Port and cargo are left joined, so a pre-registration without them still
    // opens, with an empty port name and no cargo code.
    db::Leitor l = c.le(
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_CONTAINER, P.PRECAD_DATA, P.PRECAD_MOTOR, P.PRECAD_PLACA, P.VIAGEM, "
                       "P.PRECAD_MARCA, P.PRECAD_TP_PAGADOR, P.PRECAD_PAGADOR_ID, P.PRECAD_DT_CONFIG_PAG, "
                       "P.PRECAD_DT_AUTORIZACAO, P.PRECAD_AUT_CONTATO, P.PRECAD_VL_AVARIA, "
                       "T.TYPE_NOME, TR.TRANSP_ID, TR.TRANSP_NOME, N.NAV_NOME, CL.CLIENTE_ID, CL.CLIENTE_NOME, "
                       "A.ARM_ID, A.ARM_CODE, A.ARM_NOME, A.ARM_TERMO_DOC, A.ARM_TERMO_FOTO, A.ARM_MOEDA_ARM, "
                       "CT.CNTR_TARA, CT.CNTR_PAYLOAD, PO.PORT_NOME, CG.CARG_CODE, CG.CARG_NOME "
                       "FROM PRECADRECEB P "
                       "JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                       "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "JOIN NAVIOS N ON N.NAV_ID = P.NAV_ID "
                       "JOIN CLIENTES CL ON CL.CLIENTE_ID = P.CLIENTE_ID "
                       "JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                       "JOIN CONTAINER CT ON CT.CNTR_NUMERO = P.PRECAD_CONTAINER "
                       "LEFT JOIN PORTOS PO ON PO.PORT_ID = P.PORT_ID "
                       "LEFT JOIN CARGAS CG ON CG.CARG_ID = P.CARG_ID "
                       "WHERE P.PRECAD_ID = ? LIMIT 1"),
        {precadId});
    if (!l.proxima())
        return std::nullopt;
    PreCadParaAutorizacao p;
    p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.container = apara(l, QStringLiteral("PRECAD_CONTAINER"));
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    p.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    p.viagem = apara(l, QStringLiteral("VIAGEM"));
    p.marca = apara(l, QStringLiteral("PRECAD_MARCA"));
    p.typeNome = apara(l, QStringLiteral("TYPE_NOME"));
    p.transpId = l.inteiro(QStringLiteral("TRANSP_ID"));
    p.transpNome = apara(l, QStringLiteral("TRANSP_NOME"));
    p.navNome = apara(l, QStringLiteral("NAV_NOME"));
    p.clienteId = l.inteiro(QStringLiteral("CLIENTE_ID"));
    p.clienteNome = apara(l, QStringLiteral("CLIENTE_NOME"));
    p.armId = l.inteiro(QStringLiteral("ARM_ID"));
    p.armCode = apara(l, QStringLiteral("ARM_CODE"));
    p.armNome = apara(l, QStringLiteral("ARM_NOME"));
    // Only 'T' counts as set. A null flag, or one with any other text, gives false.
    p.termoDoc = apara(l, QStringLiteral("ARM_TERMO_DOC")) == QLatin1String("T");
    p.termoFoto = apara(l, QStringLiteral("ARM_TERMO_FOTO")) == QLatin1String("T");
    p.moeda = textoOpcional(l, QStringLiteral("ARM_MOEDA_ARM"));
    p.tara = numeroOpcional(l, QStringLiteral("CNTR_TARA"));
    p.payload = numeroOpcional(l, QStringLiteral("CNTR_PAYLOAD"));
    p.portNome = apara(l, QStringLiteral("PORT_NOME"));
    p.cargCode = textoOpcional(l, QStringLiteral("CARG_CODE"));
    p.cargNome = apara(l, QStringLiteral("CARG_NOME"));
    p.tpPagador = textoOpcional(l, QStringLiteral("PRECAD_TP_PAGADOR"));
    // Read as an optional, because a payer still to be decided has no id. The carrier, client and
    // line ids above can be plain numbers, since the inner joins guarantee that their rows exist.
    p.pagadorId = l.id(QStringLiteral("PRECAD_PAGADOR_ID"));
    // The null test leaves the default QDate or QDateTime in place, and Qt's default for both is
    // the invalid value that the form has to test for.
    if (!l.nulo(QStringLiteral("PRECAD_DT_CONFIG_PAG")))
        p.dataPagamento = l.data(QStringLiteral("PRECAD_DT_CONFIG_PAG"));
    if (!l.nulo(QStringLiteral("PRECAD_DT_AUTORIZACAO")))
        p.dataAutorizacao = l.dataHora(QStringLiteral("PRECAD_DT_AUTORIZACAO"));
    p.contato = textoOpcional(l, QStringLiteral("PRECAD_AUT_CONTATO"));
    p.valor = numeroOpcional(l, QStringLiteral("PRECAD_VL_AVARIA"));
    return p;
}

std::optional<TermoDoPreCadastro> termoDoPreCadastro(db::Connection& c, qint64 precadId)
{
    // When a pre-registration has several term rows, the one with the lowest TERMO_ID is used. A
    // missing path arrives as an empty text, while a missing file name stays nullopt, so the
    // caller can tell that no name was stored.
    db::Leitor l = c.le(QStringLiteral("SELECT TERMO_CAMINHO, TERMO_NOME_ARQUIVO FROM TERMO WHERE PRECAD_ID = ? "
                                       "ORDER BY TERMO_ID LIMIT 1"),
                        {precadId});
    if (!l.proxima())
        return std::nullopt;
    return TermoDoPreCadastro{apara(l, QStringLiteral("TERMO_CAMINHO")), textoOpcional(l, QStringLiteral("TERMO_NOME_ARQUIVO"))};
}

std::optional<RegistroPagador> clientePorId(db::Connection& c, qint64 id)
{
    return lePagador(c, kColunasCliente + QStringLiteral("WHERE CLIENTE_ID = ? LIMIT 1"), id);
}

std::optional<RegistroPagador> clientePorCnpj(db::Connection& c, const QString& cnpj)
{
    // The lowest CLIENTE_ID wins when clients share a CNPJ. The save updates the term address on
    // MIN(CLIENTE_ID) of the same CNPJ, so both have to keep the same choice; otherwise the form
    // would show one row and the save would change another.
    return lePagador(c, kColunasCliente + QStringLiteral("WHERE CLIENTE_CNPJ = ? ORDER BY CLIENTE_ID LIMIT 1"), cnpj);
}

std::optional<RegistroPagador> transportadoraPorId(db::Connection& c, qint64 id)
{
    return lePagador(c, kColunasTransportadora + QStringLiteral("WHERE TRANSP_ID = ? LIMIT 1"), id);
}

std::optional<RegistroPagador> transportadoraPorCnpj(db::Connection& c, const QString& cnpj)
{
    // Same pairing as for clients: this picks the lowest TRANSP_ID, and the save writes to
    // MIN(TRANSP_ID) of that CNPJ.
    return lePagador(c, kColunasTransportadora + QStringLiteral("WHERE TRANSP_CNPJ = ? ORDER BY TRANSP_ID LIMIT 1"), cnpj);
}

std::optional<ArmadorPagador> armadorPorCodigo(db::Connection& c, const QString& armCode)
{
    return leArmador(c, QStringLiteral("SELECT ARM_ID, ARM_NOME, ARM_CNPJ FROM ARMADOR WHERE ARM_CODE = ? ORDER BY ARM_ID LIMIT 1"),
                     armCode);
}

std::optional<ArmadorPagador> armadorAtivoPorCnpj(db::Connection& c, const QString& cnpj)
{
    return leArmador(c,
                     QStringLiteral("SELECT ARM_ID, ARM_NOME, ARM_CNPJ FROM ARMADOR WHERE ARM_CNPJ = ? AND ARM_ATIVO = 'T' "
                                    "AND ARM_COMPLETED IS NULL ORDER BY ARM_ID LIMIT 1"),
                     cnpj);
}

std::optional<qint64> despachantePorCnpj(db::Connection& c, const QString& cnpj)
{
    // The comparison is done by SQL, so a broker whose DESP_CNPJ is null is not found by any
    // argument. Among brokers that share the CNPJ the lowest DESP_ID is returned.
    db::Leitor l = c.le(QStringLiteral("SELECT DESP_ID FROM DESPACH WHERE DESP_CNPJ = ? AND DESP_COMPLETED IS NULL "
                                       "ORDER BY DESP_ID LIMIT 1"),
                        {cnpj});
    if (!l.proxima())
        return std::nullopt;
    return l.inteiro(QStringLiteral("DESP_ID"));
}

std::optional<QString> cnpjDoDespachante(db::Connection& c, qint64 despId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT DESP_CNPJ FROM DESPACH WHERE DESP_ID = ?"), {despId});
    if (!l.proxima())
        return std::nullopt;
    return comoEsta(l, QStringLiteral("DESP_CNPJ"));
}

// ---------------------------------------------------------------------------------------------------
// The save

void gravaAutorizacaoRecebimento(db::Connection& c, const AutorizacaoDaTela& a, const std::optional<QDateTime>& agora)
{
    // All writes happen inside this callback. The refusal below leaves it as an exception, before
    // any log row or term address has been touched.
    c.transaction([&] {
        // The decision, on the row only while it exists; what a payer still to be decided does not
        // carry keeps its stored value.
        QString sql = QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = ?, PRECAD_CLIENTE_TIPO = ?, PRECAD_TP_PAGADOR = ?, "
                                     "PRECAD_PAGADOR_ID = ?");
        // These four columns are written in every case, even without `comDados`. A payer still to
        // be decided therefore clears an id stored earlier, because idOuNulo turns the missing id
        // into null. The order of `v` must follow the order of the placeholders, which is why each
        // optional piece below adds its text and its value together.
        QVariantList v{a.autor, a.clienteTipo, a.tpPagador, idOuNulo(a.pagadorId)};
        if (a.comDados) {
            // The inclusion time enters as an SQL expression of the dialect, so it adds no
            // placeholder and no entry to `v`.
            sql += QStringLiteral(", PRECAD_DT_INCLUSAO = ") + c.dialect().agora() +
                   QStringLiteral(", PRECAD_AUT_CONTATO = ?, PRECAD_VL_AVARIA = ?");
            v << a.contato << a.valor;
            // An invalid date leaves its column out of the statement instead of binding a null,
            // and that is how the stored date survives.
            if (a.autorizacao.isValid()) {
                sql += QStringLiteral(", PRECAD_DT_AUTORIZACAO = ?");
                v << a.autorizacao;
            }
            if (a.pagamento.isValid()) {
                sql += QStringLiteral(", PRECAD_DT_CONFIG_PAG = ?");
                v << a.pagamento;
            }
        }
        sql += QStringLiteral(" WHERE PRECAD_ID = ? RETURNING PRECAD_ID");
        // The id must come last, as its placeholder closes the statement. With `comDados`, a valid
        // authorisation time and no payment date, `v` holds 4 + 2 + 1 + 1 = 8 values; without
        // `comDados` it holds 4 + 1 = 5.
        v << a.precadId;
        // RETURNING yields a value only when the UPDATE met a row, so an invalid result means that
        // the pre-registration is gone. A plain UPDATE would pass over that silently and the log
        // would record a decision nobody stored.
        if (!c.scalar(sql, v).isValid())
            throw Recusa(kPreCadastroSemRegistro);

        insereLog(c, {aparaEspacos(a.placa), kRotinaAutorizacao, QStringLiteral("Autorizacao"), a.usuario, kTelaAutorizacao});

        // The term address on the payer's register row of that CNPJ, the first one as the look-ups find
        // it (other rows that share the CNPJ keep theirs); a CNPJ no row holds changes nothing.
        if (a.registro != RegistroDoTermo::Nenhum && !a.cnpj.isEmpty()) {
            const QVariant email = textoOuNulo(a.emailTermo);
            // For an unknown CNPJ the subquery's MIN is null, and comparing an id with null
            // matches no row, so the UPDATE ends without an error. If clients 7 and 12 share the
            // CNPJ, only 7 receives the address.
            if (a.registro == RegistroDoTermo::Cliente)
                c.exec(QStringLiteral("UPDATE CLIENTES SET CLIENTE_EMAIL_TERMO = ? WHERE CLIENTE_ID = "
                                      "(SELECT MIN(CLIENTE_ID) FROM CLIENTES WHERE CLIENTE_CNPJ = ?)"),
                       {email, a.cnpj});
            else
                c.exec(QStringLiteral("UPDATE TRANSPORT SET TRANSP_EMAIL_TERMO = ? WHERE TRANSP_ID = "
                                      "(SELECT MIN(TRANSP_ID) FROM TRANSPORT WHERE TRANSP_CNPJ = ?)"),
                       {email, a.cnpj});
        }

        insereLog(c, {aparaEspacos(a.numero), kRotinaAutorizacao, QStringLiteral("Autorizacao"), a.usuario, kTelaAutorizacao});

        // The line's rules have the last word on the authorisation just given; in this transaction, so
        // that a periodic run on another workstation meets either the row before the save or its outcome.
        AutorizacaoAutomaticaPreCad(c, a.precadId, agora ? *agora : c.agoraServidor());
    });
}

}  // namespace qv::dados
