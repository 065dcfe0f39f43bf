/*
 * Reads and writes bookings, their container-type lines and the reservations of units against
 * them, with SQL over the connection the caller passes in. A booking is loaded by number, its
 * lines by the id found, and both go back through gravaBooking; single lines and reservations have
 * their own save functions. The saves look at the stored rows again, because another workstation
 * may have changed them since the screen was filled, and throw a conflict as Recusa with the text
 * for the user. No transaction is opened here: undoing the statements that ran before a refusal is
 * up to the caller's.
 */
#include "planning/dados/Bookings.h"

#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/Lacres.h"
#include "containers/regras/Reservas.h"

namespace qv::dados {

namespace {

// A null column becomes an invalid QVariant, so that a reader can tell "no date stored" from a
// date.
QVariant dataOuNulo(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QVariant() : QVariant(l.data(coluna));
}

bool marcado(const db::Leitor& l, const QString& coluna)
{
    // Only T counts as marked; any other text, such as F or a lower-case t, reads as unmarked.
    return aparaEspacos(l.texto(coluna)) == QLatin1String("T");
}

QVariant nuloInt()
{
    // A null that keeps its type: the QVariant is valid but isNull, so it binds as NULL while
    // still telling the driver that it stands for an integer.
    return QVariant(QMetaType::fromType<qlonglong>());
}

QVariant marca(bool sim)
{
    // Clearing a flag stores null, not F, so a query that looks for F would miss the bookings
    // saved here.
    return sim ? QVariant(QStringLiteral("T")) : nuloTexto();
}

// "begins with", whatever the letter case: the prefix's own wildcards are taken literally.
QString padraoDoPrefixo(const QString& prefixo)
{
    QString p = prefixo.toUpper();
    // The backslash is doubled first; done later, it would also double the ones added for % and _.
    // A typed 10%_a becomes 10\%\_A%, where only the last % is a wildcard. The query that uses the
    // pattern must name the backslash in its ESCAPE clause and compare with an upper-case column.
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    p.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    p.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return p + QLatin1Char('%');
}

// The position carries the meaning: each letter is the stored code of the text at the same index
// in textosSituacaoBooking, so N is Novo, C Cancelado, B Normal, A Atualizado and L Liberado.
// Moving an entry in one list but not in the other would show stored bookings under another
// situation.
const QString kSituacoes = QStringLiteral("NCBAL");

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Code lists

const QStringList& textosTipoBooking()
{
    // BKG_TIPO is checked against the size of this list and stands for a position in it, so a new
    // type goes at the end; moving an entry would rename the type of bookings already stored.
    static const QStringList t{QStringLiteral("Exportação"), QStringLiteral("Transferência"), QStringLiteral("Embarque Vazio"),
                               QStringLiteral("Vendas"), QStringLiteral("OffHire"), QStringLiteral("Locação")};
    return t;
}

int tipoDoBooking(const QVariant& bkgTipo)
{
    if (bkgTipo.isNull() || !bkgTipo.isValid())
        return BookingExportacao;
    // With six texts, 0 to 5 pass, while 6 or -1 falls back to BookingExportacao as a null does.
    // Text that is not a number converts to 0 and so passes as the first type.
    const int t = bkgTipo.toInt();
    return t >= 0 && t < textosTipoBooking().size() ? t : BookingExportacao;
}

const QStringList& textosSituacaoBooking()
{
    static const QStringList t{QStringLiteral("Novo"), QStringLiteral("Cancelado"), QStringLiteral("Normal"), QStringLiteral("Atualizado"),
                               QStringLiteral("Liberado")};
    return t;
}

QString codigoSituacao(int indice)
{
    // Index 0 and everything out of range share one answer: 0, -1 (a drop-down with no choice) and
    // 5 all give N, while 3 gives A.
    return indice >= 1 && indice < kSituacoes.size() ? QString(kSituacoes.at(indice)) : QStringLiteral("N");
}

int indiceSituacao(const QVariant& codigo)
{
    // A null reads as 2, Normal, and not as 0, Novo. Once such a booking is saved from that index,
    // codigoSituacao gives it the letter B.
    if (codigo.isNull() || !codigo.isValid())
        return 2;
    const QString c = codigo.toString();
    // An A gives 3. A letter outside the list, or a text that is not exactly one character long,
    // gives -1, which codigoSituacao would turn into N on the way back.
    return c.size() == 1 ? int(kSituacoes.indexOf(c.at(0))) : -1;
}

const QStringList& textosClassificacaoBooking()
{
    static const QStringList t{QStringLiteral("Normal"), QStringLiteral("Testado")};
    return t;
}

QString codigoClassificacao(int indice)
{
    // Only index 1 is Testado; any other, including the -1 of an empty choice, is stored as N.
    return indice == 1 ? QStringLiteral("T") : QStringLiteral("N");
}

int indiceClassificacao(const QVariant& codigo)
{
    // Null and every text other than an exact T read as 0, so a booking whose column was null gets
    // N once it is saved from this index.
    return !codigo.isNull() && codigo.toString() == QLatin1String("T") ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------
// The header

namespace {

// A column the booking form leaves its field alone for when it is null.
std::optional<QString> talvezTexto(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.texto(coluna);
}
std::optional<QString> talvezApara(const db::Leitor& l, const QString& coluna)
{
    // The null test comes before the clean-up, so a stored text that ends up empty still counts as
    // a value and not as nothing.
    if (l.nulo(coluna))
        return std::nullopt;
    return apara(l, coluna);
}

}  // namespace

std::optional<BookingDoCadastro> bookingDoCadastro(db::Connection& c, const QString& numero)
{
    // Everything around BOOKING is a left join, so a booking without a customer, ship, cargo, port
    // or terminal is still found, with nulls in those columns. A deadline needs both the ship and
    // the voyage to match; a null in either gives none. Should several bookings carry the number,
    // or a join give several rows, the ordering by BKG_ID and the limit leave one row of the
    // lowest id, the booking that idDoBooking also answers with.
    db::Leitor l = c.le(
        QStringLiteral("SELECT B.BKG_ID, B.BKG_NUMERO, B.BKG_TIPO, B.BKG_VALIDADE, B.BKG_CANCEL, B.BKG_NAVIO, B.BKG_LOCAL, B.BKG_OBS, "
                       "B.BKG_CHECK, B.BKG_DT_PICKUP, B.BKG_SITUACAO, B.BKG_TESTADO, B.BKG_EXPORTADOR, B.BKG_CARGA, B.BKG_ARQUIVO, "
                       "B.BKG_PRN_PRECAD, B.BKG_GWT, B.VIAGEM, B.BKG_DT_INSPECAO, B.BKG_DT_INC, B.BKG_UMID, B.BKG_VENT, B.BKG_TEMP, "
                       "B.CLIENTE_CNPJ, A.ARM_ID, A.ARM_CODE, A.ARM_NOME, CL.CLIENTE_CODE AS CODIGO_CLIENTE, N.NAV_CODE, "
                       "D.DEADLINE_DATA, D.DEADLINE_AUT, T.TERM_CODE, PD.PORT_ID AS DESCARGA_ID, PD.PORT_CODE AS DESCARGA_CODE, "
                       "PF.PORT_ID AS FINAL_ID, PF.PORT_CODE AS FINAL_CODE, CG.CARG_CODE "
                       "FROM BOOKING B "
                       "LEFT JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                       "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                       "LEFT JOIN CARGAS CG ON CG.CARG_ID = B.CARG_ID "
                       "LEFT JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
                       "LEFT JOIN PORTOS PD ON PD.PORT_ID = B.PORT_ID_DEST_OUT "
                       "LEFT JOIN PORTOS PF ON PF.PORT_ID = B.PORT_ID_DESC_OUT "
                       "LEFT JOIN TERMINAIS T ON T.TERM_ID = B.TERM_ID "
                       "LEFT JOIN DEADLINE D ON D.NAV_ID = B.NAV_ID AND D.VIAGEM = B.VIAGEM "
                       "WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
        {numero});
    if (!l.proxima())
        return std::nullopt;
    BookingDoCadastro b;
    b.id = l.inteiro(QStringLiteral("BKG_ID"));
    b.numero = apara(l, QStringLiteral("BKG_NUMERO"));
    b.tipo = tipoDoBooking(l.valor(QStringLiteral("BKG_TIPO")));
    b.validade = dataOuNulo(l, QStringLiteral("BKG_VALIDADE"));
    b.bloqueado = marcado(l, QStringLiteral("BKG_CANCEL"));
    b.navioTexto = talvezApara(l, QStringLiteral("BKG_NAVIO"));
    b.proprio = marcado(l, QStringLiteral("BKG_LOCAL"));
    b.observacao = talvezApara(l, QStringLiteral("BKG_OBS"));
    b.checagem = talvezTexto(l, QStringLiteral("BKG_CHECK"));
    b.pickup = dataOuNulo(l, QStringLiteral("BKG_DT_PICKUP"));
    // The situation and the tested mark are passed on as stored, nulls included, because
    // indiceSituacao and indiceClassificacao give a null its own meaning.
    b.situacao = l.valor(QStringLiteral("BKG_SITUACAO"));
    b.testado = l.valor(QStringLiteral("BKG_TESTADO"));
    b.exportadorTexto = apara(l, QStringLiteral("BKG_EXPORTADOR"));
    b.cargaTexto = l.texto(QStringLiteral("BKG_CARGA"));
    b.arquivo = talvezApara(l, QStringLiteral("BKG_ARQUIVO"));
    b.naoImprimePreCadastro = marcado(l, QStringLiteral("BKG_PRN_PRECAD"));
    b.gwt = l.valor(QStringLiteral("BKG_GWT"));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.armCodigo = apara(l, QStringLiteral("ARM_CODE"));
    b.armNome = apara(l, QStringLiteral("ARM_NOME"));
    b.clienteCodigo = apara(l, QStringLiteral("CODIGO_CLIENTE"));
    b.navCodigo = apara(l, QStringLiteral("NAV_CODE"));
    b.viagem = talvezApara(l, QStringLiteral("VIAGEM"));
    b.deadlineData = dataOuNulo(l, QStringLiteral("DEADLINE_DATA"));
    b.deadlineAut = l.valor(QStringLiteral("DEADLINE_AUT"));
    b.termCodigo = apara(l, QStringLiteral("TERM_CODE"));
    // The discharge port is read from PORT_ID_DEST_OUT and the final one from PORT_ID_DESC_OUT,
    // whatever the column names suggest. gravaBooking writes them the same way round; changing one
    // side alone would swap the ports at each save.
    b.portoDescargaId = l.inteiro(QStringLiteral("DESCARGA_ID"));
    b.portoDescargaCodigo = apara(l, QStringLiteral("DESCARGA_CODE"));
    b.portoFinalId = l.inteiro(QStringLiteral("FINAL_ID"));
    b.portoFinalCodigo = apara(l, QStringLiteral("FINAL_CODE"));
    b.cargaCodigo = apara(l, QStringLiteral("CARG_CODE"));
    // The inspection keeps its time of day, unlike the other dates of the header, so it cannot go
    // through dataOuNulo.
    b.inspecao = l.nulo(QStringLiteral("BKG_DT_INSPECAO")) ? QVariant() : QVariant(l.dataHora(QStringLiteral("BKG_DT_INSPECAO")));
    b.inclusao = l.data(QStringLiteral("BKG_DT_INC"));
    b.umidade = apara(l, QStringLiteral("BKG_UMID"));
    b.ventilacao = apara(l, QStringLiteral("BKG_VENT"));
    b.temperatura = apara(l, QStringLiteral("BKG_TEMP"));
    b.clienteCnpj = apara(l, QStringLiteral("CLIENTE_CNPJ"));
    return b;
}

qint64 idDoBooking(db::Connection& c, const QString& numero)
{
    // Gives 0 when no booking has the number, since an invalid QVariant converts to 0;
    // gravaBooking takes 0 as "the number is free".
    return c.scalar(QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ? ORDER BY BKG_ID LIMIT 1"), {numero}).toLongLong();
}

bool clienteTemNomeBooking(db::Connection& c, const QString& clienteCodigo)
{
    const QVariant nome = c.scalar(QStringLiteral("SELECT CLIENTE_NOME_BKG FROM CLIENTES WHERE CLIENTE_CODE = ? ORDER BY CLIENTE_ID LIMIT 1"),
                                   {clienteCodigo});
    // False for an unknown customer as well as for a null name. The test is for null, not for
    // blank text, which matches the IS NULL condition gravaNomeBookingDoCliente writes under.
    return nome.isValid() && !nome.isNull();
}

void gravaNomeBookingDoCliente(db::Connection& c, const QString& clienteCodigo, const QString& nome, const QString& cnpj)
{
    // Each column only where it is still empty: the conditions keep what another workstation wrote. A
    // booking without a name gives an empty one (a null text would bind as NULL and teach nothing).
    c.exec(QStringLiteral("UPDATE CLIENTES SET CLIENTE_NOME_BKG = ? WHERE CLIENTE_CODE = ? AND CLIENTE_NOME_BKG IS NULL"),
           {nome.isNull() ? QStringLiteral("") : nome, clienteCodigo});
    // A missing CNPJ is not written at all, so the column stays null and a later booking can still
    // fill it.
    if (!cnpj.isEmpty())
        c.exec(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = ? WHERE CLIENTE_CODE = ? AND CLIENTE_CNPJ IS NULL"), {cnpj, clienteCodigo});
}

// ---------------------------------------------------------------------------------------------------
// Lines

QList<LinhaDoBooking> linhasDoBooking(db::Connection& c, qint64 bkgId)
{
    // The type is an inner join and the depot a left one: a line without a depot is listed, but a
    // line whose TYPE_ID has no row in CNTR_TYPE is not.
    db::Leitor l = c.le(QStringLiteral("SELECT L.BKGCNTR_ID, L.TYPE_ID, L.BKGCNTR_QTD, L.BKGCNTR_QTDSAIDO, L.BKGCNTR_QTDSALDO, L.DEPOT_ID, "
                                       "T.TYPE_CODE, T.TYPE_DESC, D.DEPOT_CODE FROM BKGCNTR L "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = L.TYPE_ID "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = L.DEPOT_ID "
                                       "WHERE L.BKG_ID = ? ORDER BY L.BKGCNTR_ID"),
                        {bkgId});
    QList<LinhaDoBooking> r;
    while (l.proxima()) {
        LinhaDoBooking x;
        x.id = l.inteiro(QStringLiteral("BKGCNTR_ID"));
        x.tipoId = l.inteiro(QStringLiteral("TYPE_ID"));
        x.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
        x.tipoDescricao = apara(l, QStringLiteral("TYPE_DESC"));
        // The three quantities stay QVariants, so that a null can be told from a stored 0.
        x.quantidade = l.valor(QStringLiteral("BKGCNTR_QTD"));
        x.saidos = l.valor(QStringLiteral("BKGCNTR_QTDSAIDO"));
        x.saldo = l.valor(QStringLiteral("BKGCNTR_QTDSALDO"));
        x.depotId = l.valor(QStringLiteral("DEPOT_ID"));
        x.depotCodigo = apara(l, QStringLiteral("DEPOT_CODE"));
        r.append(x);
    }
    return r;
}

int reservadosDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId)
{
    // Counts only units whose visit is still open (CRUN_COMPLETED = 'F'). The type comes from the
    // container, not from the booking's line. reservasDoTipo is the same count without the
    // open-visit condition, so the two can differ for one booking and must not be exchanged.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG S JOIN CNTR_RUN R ON R.CRUN_ID = S.CRUN_ID "
                                   "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                   "WHERE S.BKG_ID = ? AND R.CRUN_COMPLETED = 'F' AND C.TYPE_ID = ?"),
                    {bkgId, tipoId})
        .toInt();
}

qint64 quantidadeDoBooking(db::Connection& c, qint64 bkgId)
{
    // SUM gives null over no rows, which COALESCE turns into 0; a line with a null quantity adds
    // nothing, so 10, null and 5 make 15.
    return c.scalar(QStringLiteral("SELECT COALESCE(SUM(BKGCNTR_QTD), 0) FROM BKGCNTR WHERE BKG_ID = ?"), {bkgId}).toLongLong();
}

std::optional<LinhaParaEdicao> linhaParaEdicao(db::Connection& c, qint64 linhaId)
{
    // Here the type is a left join, unlike in linhasDoBooking: the line is found by its own id
    // even when its type row is missing, and its type code then has nothing to show.
    db::Leitor l = c.le(QStringLiteral("SELECT L.BKGCNTR_ID, L.BKG_ID, L.BKGCNTR_QTD, L.BKGCNTR_QTDSAIDO, L.BKGCNTR_QTDSALDO, L.DEPOT_ID, "
                                       "T.TYPE_CODE, D.DEPOT_CODE FROM BKGCNTR L "
                                       "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = L.TYPE_ID "
                                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = L.DEPOT_ID WHERE L.BKGCNTR_ID = ?"),
                        {linhaId});
    if (!l.proxima())
        return std::nullopt;
    LinhaParaEdicao x;
    x.id = l.inteiro(QStringLiteral("BKGCNTR_ID"));
    x.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    x.quantidade = l.valor(QStringLiteral("BKGCNTR_QTD"));
    x.saidos = l.valor(QStringLiteral("BKGCNTR_QTDSAIDO"));
    x.saldo = l.valor(QStringLiteral("BKGCNTR_QTDSALDO"));
    x.depotId = l.valor(QStringLiteral("DEPOT_ID"));
    x.depotCodigo = apara(l, QStringLiteral("DEPOT_CODE"));
    x.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
    return x;
}

std::optional<TipoDoEditor> tipoDoEditor(db::Connection& c, const QString& codigo, TiposDoEditor quais)
{
    // The code is compared without apostrophes, trimmed and in upper case, so " 20dc " looks for
    // 20DC. The stored code must itself be in upper case to match. When nothing is left after the
    // cleaning, no query is run.
    const QString cod = semApostrofos(codigo).trimmed().toUpper();
    if (cod.isEmpty())
        return std::nullopt;
    db::Leitor l = c.le(quais == TiposDoEditor::Todos
                            ? QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_DESC FROM CNTR_TYPE WHERE TYPE_CODE = ? ORDER BY TYPE_ID LIMIT 1")
                            : QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_DESC FROM CNTR_TYPE WHERE TYPE_CODE = ? AND TYPE_COMPLETED IS NULL "
                                             "ORDER BY TYPE_ID LIMIT 1"),
                        {cod});
    if (!l.proxima())
        return std::nullopt;
    return TipoDoEditor{l.inteiro(QStringLiteral("TYPE_ID")), apara(l, QStringLiteral("TYPE_CODE")), l.texto(QStringLiteral("TYPE_DESC"))};
}

QList<TipoDoEditor> tiposDoEditor(db::Connection& c, const QString& inicioDescricao, TiposDoEditor quais)
{
    // The pattern is in upper case, hence UPPER on the column, and ESCAPE names the backslash that
    // padraoDoPrefixo puts before typed wildcards. An empty start gives the pattern %, which lists
    // each type that has a description. SoAtivos leaves out types whose TYPE_COMPLETED is filled.
    db::Leitor l = c.le(quais == TiposDoEditor::Todos
                            ? QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_DESC FROM CNTR_TYPE WHERE UPPER(TYPE_DESC) LIKE ? ESCAPE '\\' "
                                             "ORDER BY TYPE_ID")
                            : QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_DESC FROM CNTR_TYPE WHERE UPPER(TYPE_DESC) LIKE ? ESCAPE '\\' "
                                             "AND TYPE_COMPLETED IS NULL ORDER BY TYPE_ID"),
                        {padraoDoPrefixo(semApostrofos(inicioDescricao))});
    QList<TipoDoEditor> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("TYPE_ID")), apara(l, QStringLiteral("TYPE_CODE")), l.texto(QStringLiteral("TYPE_DESC"))});
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Saving

QString kBookingExcluido(const QString& numero)
{
    return QStringLiteral("O Booking Nº ( ") + numero + QStringLiteral(" ) foi excluído em outra estação, nada foi gravado !");
}

QString kBookingJaCadastrado(const QString& numero)
{
    return QStringLiteral("O Booking Nº ( ") + numero + QStringLiteral(" ) já foi cadastrado em outra estação, nada foi gravado !");
}

QString kTipoRelacionadoEmOutraEstacao(const QString& tipoCodigo)
{
    return QStringLiteral("O Tipo ( ") + tipoCodigo +
           QStringLiteral(" ) foi relacionado a este Booking em outra estação, nada foi gravado ! Confira os tipos e grave de novo.");
}

QStringList colunasGravadasBooking()
{
    // The same columns as in gravaBooking, held as a separate copy: a column added to one list has
    // to be added to the other. TERM_ID is listed although a save writes it only when a terminal
    // was given. BKG_NUMERO and BKG_DT_INC are absent because an update never writes them.
    return {QStringLiteral("BKG_TIPO"),   QStringLiteral("ARM_ID"),           QStringLiteral("CLIENTE_ID"),   QStringLiteral("NAV_ID"),
            QStringLiteral("VIAGEM"),     QStringLiteral("PORT_ID_DEST_OUT"), QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("CARG_ID"),
            QStringLiteral("BKG_VALIDADE"), QStringLiteral("BKG_TEMP"),       QStringLiteral("BKG_UMID"),     QStringLiteral("BKG_VENT"),
            QStringLiteral("BKG_OBS"),    QStringLiteral("BKG_GWT"),          QStringLiteral("BKG_SITUACAO"), QStringLiteral("BKG_TESTADO"),
            QStringLiteral("BKG_CANCEL"), QStringLiteral("BKG_PRN_PRECAD"),   QStringLiteral("BKG_LOCAL"),    QStringLiteral("BKG_DT_INSPECAO"),
            QStringLiteral("BKG_CHECK"),  QStringLiteral("TERM_ID")};
}

BookingGravado gravaBooking(db::Connection& c, const BookingAGravar& b, const QList<LinhaAGravar>& linhas)
{
    // A booking type that has no ship stores null for the ship, the voyage and both ports,
    // whatever the form still holds in those fields, so nothing remains from before a change of
    // type.
    const bool comNavio = tipoComNavio(b.tipo);
    const QVariant navId = comNavio && b.navId.isValid() && !b.navId.isNull() ? b.navId : nuloInt();
    const QVariant viagem = comNavio ? QVariant(b.viagem) : nuloTexto();
    const QVariant descarga = comNavio && b.portoDescargaId.isValid() && !b.portoDescargaId.isNull() ? b.portoDescargaId : nuloInt();
    const QVariant final_ = comNavio && b.portoFinalId.isValid() && !b.portoFinalId.isNull() ? b.portoFinalId : nuloInt();
    // An invalid QVariant is replaced by a null that carries the date type, so the value bound for
    // the column has the same kind whether or not a date was given.
    const QVariant validade = b.validade.isValid() && !b.validade.isNull() ? b.validade : QVariant(QMetaType::fromType<QDate>());
    const QVariant inspecao = b.inspecao.isValid() && !b.inspecao.isNull() ? b.inspecao : QVariant(QMetaType::fromType<QDateTime>());
    // Without a terminal the column is left out of the statement altogether: an update keeps the
    // TERM_ID already stored instead of clearing it.
    const bool comTerminal = b.termId.isValid() && !b.termId.isNull();

    // The columns every save writes, in one order for the insert and the update.
    const QStringList colunas{QStringLiteral("BKG_TIPO"),    QStringLiteral("ARM_ID"),         QStringLiteral("CLIENTE_ID"),
                              QStringLiteral("NAV_ID"),      QStringLiteral("VIAGEM"),         QStringLiteral("PORT_ID_DEST_OUT"),
                              QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("CARG_ID"),   QStringLiteral("BKG_VALIDADE"),
                              QStringLiteral("BKG_TEMP"),    QStringLiteral("BKG_UMID"),       QStringLiteral("BKG_VENT"),
                              QStringLiteral("BKG_OBS"),     QStringLiteral("BKG_GWT"),        QStringLiteral("BKG_SITUACAO"),
                              QStringLiteral("BKG_TESTADO"), QStringLiteral("BKG_CANCEL"),     QStringLiteral("BKG_PRN_PRECAD"),
                              QStringLiteral("BKG_LOCAL"),   QStringLiteral("BKG_DT_INSPECAO"), QStringLiteral("BKG_CHECK")};
    // Values meet columns by position alone, 21 of each. One added or moved here must be added or
    // moved at the same place in colunas; otherwise the statement may still run and put data in
    // the wrong columns.
    QVariantList valores{b.tipo,         b.armId,      b.clienteId,  navId,         viagem,       descarga,     final_,
                         b.cargId,       validade,     b.temperatura, b.umidade,    b.ventilacao, b.observacao, b.gwt,
                         b.situacao,     b.testado,    marca(b.bloqueado), marca(b.naoImprimePreCadastro), marca(b.proprio),
                         inspecao,       b.checagem};
    QStringList todas = colunas;
    if (comTerminal) {
        todas << QStringLiteral("TERM_ID");
        valores << b.termId;
    }

    BookingGravado r;
    // An id above 0 means the booking was loaded from the database. The number is not among the
    // updated columns, so a save cannot renumber a booking. No row affected means that it was
    // deleted since it was loaded.
    if (b.id > 0) {
        QStringList sets;
        for (const QString& col : std::as_const(todas))
            sets << col + QStringLiteral(" = ?");
        QVariantList params = valores;
        params << b.id;
        if (c.exec(QStringLiteral("UPDATE BOOKING SET %1 WHERE BKG_ID = ?").arg(sets.join(QStringLiteral(", "))), params).numRowsAffected() == 0)
            throw Recusa(kBookingExcluido(b.numero));
        r.id = b.id;
    } else {
        // The look-up found no booking under this number; another workstation may have stored it since.
        if (idDoBooking(c, b.numero) != 0)
            throw Recusa(kBookingJaCadastrado(b.numero));
        // The number and the inclusion date are written at the insert alone. They are added to
        // both lists together, which keeps names and values in step for the placeholders counted
        // below.
        todas << QStringLiteral("BKG_NUMERO") << QStringLiteral("BKG_DT_INC");
        valores << b.numero << b.inclusao;
        QStringList marcas;
        for (qsizetype i = 0; i < todas.size(); ++i)
            marcas << QStringLiteral("?");
        r.id = c.scalar(QStringLiteral("INSERT INTO BOOKING (%1) VALUES (%2) RETURNING BKG_ID")
                            .arg(todas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                        valores)
                   .toLongLong();
        r.incluido = true;
    }

    // The header is already written when the lines are checked, so a refusal here keeps its
    // promise that nothing was saved only if the caller rolls the transaction back. The duplicate
    // check is skipped for a booking inserted just now, since no other workstation can have added
    // lines to it.
    for (const LinhaAGravar& l : linhas) {
        // Stored lines were written by the type-line editor; what the grid shows of them is only a copy.
        if (l.tipoId == 0 || l.id > 0)
            continue;
        // Added here: a line of the type that the booking holds by now came from another workstation
        // (the editor refuses a type the grid already lists), and its counts stand.
        if (!r.incluido &&
            c.scalar(QStringLiteral("SELECT BKGCNTR_ID FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? LIMIT 1"), {r.id, l.tipoId}).isValid())
            throw Recusa(kTipoRelacionadoEmOutraEstacao(l.tipoCodigo));
        // New lines take the depot of the booking itself, and the balance is worked out here: 10
        // ordered with 3 gone out stores 7.
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {r.id, l.tipoId, b.depotId, l.quantidade, l.saidos, l.quantidade - l.saidos});
    }
    return r;
}

// Saves one line from three views of its gone-out count: what the editor read, what the user typed
// and what is stored now. With 3 read and 3 typed, a stored 5 wins and is kept. With 3 read and 4
// typed, a stored 3 becomes 4, a stored 4 is accepted as the same correction, and a stored 5 is
// refused. The result holds the line's id and whether the line had to be inserted again.
LinhaGravada alteraLinhaBooking(db::Connection& c, const LinhaAlterada& l)
{
    db::Leitor atual = c.le(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {l.linhaId});
    if (!atual.proxima()) {
        // Deleted on another workstation meanwhile: written again under the booking, with what the
        // editor shows (no gate-out can have moved a line that was not there).
        const qint64 id = c.scalar(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, "
                                                  "BKGCNTR_QTDSALDO) VALUES (?, ?, ?, ?, ?, ?) RETURNING BKGCNTR_ID"),
                                   {l.bkgId, l.tipoId, l.depotId, l.quantidade, l.saidosDigitados, l.quantidade - l.saidosDigitados})
                             .toLongLong();
        return {id, true};
    }
    const int guardados = int(atual.inteiro(QStringLiteral("BKGCNTR_QTDSAIDO")));
    // The stored count is the starting point, so movements made since the editor opened survive a
    // save in which the user did not touch this field.
    int saidos = guardados;
    if (l.saidosDigitados != l.saidosLidos) {
        // A correction typed by the user stands only over the count it was typed against.
        if (guardados != l.saidosLidos && guardados != l.saidosDigitados)
            throw Recusa(QStringLiteral("A Qtd. Saidos deste tipo mudou em outra estação ( ") + QString::number(guardados) +
                         QStringLiteral(" ) ! Confira e grave de novo."));
        saidos = l.saidosDigitados;
    }
    // When the caller passes the balance as read and the count has not moved either, that balance
    // is written back instead of being recalculated. Such a line also skips the check below, so an
    // older line whose figures do not add up can still have its type or depot changed.
    const bool comoLida = l.saldoComoLido && saidos == l.saidosLidos && guardados == l.saidosLidos;
    // Compared with the count about to be written, not with the one on the screen: if 5 units have
    // gone out by now, a quantity of 4 is refused even though the editor still shows 3.
    if (!comoLida && l.quantidade < saidos)
        throw Recusa(QStringLiteral("A Qtd. Booking não pode ser menor que a Qtd. Saidos ( ") + QString::number(saidos) + QStringLiteral(" ) !"));
    // The gone-out count is written only from the stored one or from a correction over it; the
    // condition repeats what was read, so a gate-out between the read and the write is not lost.
    const qint64 n = c.exec(QStringLiteral("UPDATE BKGCNTR SET TYPE_ID = ?, DEPOT_ID = ?, BKGCNTR_QTD = ?, BKGCNTR_QTDSAIDO = ?, "
                                           "BKGCNTR_QTDSALDO = ? WHERE BKGCNTR_ID = ? AND COALESCE(BKGCNTR_QTDSAIDO, 0) = ?"),
                            {l.tipoId, l.depotId, l.quantidade, saidos, comoLida ? *l.saldoComoLido : l.quantidade - saidos, l.linhaId,
                             guardados})
                         .numRowsAffected();
    // No row matches when the count moved after the read above. COALESCE lets a null stored count
    // match a 0.
    if (n == 0)
        throw Recusa(QStringLiteral("A Qtd. Saidos deste tipo mudou em outra estação ! Confira e grave de novo."));
    return {l.linhaId, false};
}

// ---------------------------------------------------------------------------------------------------
// Deletions

ExclusaoBooking excluiBooking(db::Connection& c, qint64 bkgId)
{
    // A unit released against the booking keeps it: nothing is deleted.
    if (c.scalar(QStringLiteral("SELECT 1 FROM CNTR_RUN WHERE BKG_ID = ? LIMIT 1"), {bkgId}).isValid())
        return ExclusaoBooking::ComSaidas;
    // The first check looks at visits, this one at the counts on the lines, which can show units
    // gone out when no visit points to the booking. The first answers with a value, this one
    // throws; both come before any delete.
    if (c.scalar(QStringLiteral("SELECT 1 FROM BKGCNTR WHERE BKG_ID = ? AND COALESCE(BKGCNTR_QTDSAIDO, 0) > 0 LIMIT 1"), {bkgId}).isValid())
        throw Recusa(kBookingComSaidas);
    // The rows that refer to the booking go first and the booking last. When the final delete
    // finds no row, the booking was already gone and the answer is NaoEncontrado.
    c.exec(QStringLiteral("DELETE FROM BKGCNTR WHERE BKG_ID = ?"), {bkgId});
    c.exec(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE BKG_ID = ?"), {bkgId});
    return c.exec(QStringLiteral("DELETE FROM BOOKING WHERE BKG_ID = ?"), {bkgId}).numRowsAffected() > 0 ? ExclusaoBooking::Excluido
                                                                                                          : ExclusaoBooking::NaoEncontrado;
}

QString kTipoComSaldo(const QString& saidos)
{
    return QStringLiteral("Não foi possível excluir tipo do Container, tipo com saldo ( ") + saidos + QStringLiteral(" ) !");
}

bool excluiLinhaBooking(db::Connection& c, qint64 linhaId)
{
    // An id of 0 belongs to a line that was never stored; there is nothing to delete in the
    // database.
    if (linhaId <= 0)
        return false;
    const QVariant saidos = c.scalar(QStringLiteral("SELECT COALESCE(BKGCNTR_QTDSAIDO, 0) FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaId});
    // COALESCE makes a null count 0, so an invalid value can only mean that the line itself no
    // longer exists.
    if (!saidos.isValid())
        return false;
    // Units already gone out keep the line. Note that the number in the message is the gone-out
    // count, although the text speaks of a balance.
    if (saidos.toLongLong() > 0)
        throw Recusa(kTipoComSaldo(QString::number(saidos.toLongLong())));
    return c.exec(QStringLiteral("DELETE FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaId}).numRowsAffected() > 0;
}

bool excluiReserva(db::Connection& c, qint64 crbkgId)
{
    // The visit is read before the delete, because the reservation row is what links the two. With
    // no such reservation, or one without a visit, nothing is changed and the answer is false.
    const QVariant crun = c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RESBKG WHERE CRBKG_ID = ?"), {crbkgId});
    if (!crun.isValid() || crun.isNull())
        return false;
    // The seal is taken off the visit only while it is open; a closed visit keeps the one it has.
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_EXPORT = '' WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'F'"), {crun});
    c.exec(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE CRBKG_ID = ?"), {crbkgId});
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Reservations

std::optional<VisitaParaReserva> visitaAbertaParaReserva(db::Connection& c, const QString& numeroCntr)
{
    // The inner joins make cargo, container and type obligatory: an open visit that lacks one of
    // them is not found, and gravaReserva then reports the unit as not located. Of several open
    // visits with the number, the one with the lowest id is taken.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.ARM_ID, T.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME, T.TYPE_LACRE, G.CARG_NOME "
                                       "FROM CNTR_RUN R JOIN CARGAS G ON G.CARG_ID = R.CARG_ID "
                                       "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID LIMIT 1"),
                        {numeroCntr});
    if (!l.proxima())
        return std::nullopt;
    return VisitaParaReserva{l.inteiro(QStringLiteral("CRUN_ID")),      l.inteiro(QStringLiteral("ARM_ID")),
                             l.inteiro(QStringLiteral("TYPE_ID")),      apara(l, QStringLiteral("TYPE_CODE")),
                             apara(l, QStringLiteral("TYPE_NOME")),     apara(l, QStringLiteral("TYPE_LACRE")),
                             apara(l, QStringLiteral("CARG_NOME"))};
}

int reservasDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId)
{
    // Counts reservations whether or not the unit's visit is still open, so a unit that has
    // already left goes on using its place in the quantity gravaReserva compares with.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG S JOIN CNTR_RUN R ON R.CRUN_ID = S.CRUN_ID "
                                   "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID WHERE S.BKG_ID = ? AND C.TYPE_ID = ?"),
                    {bkgId, tipoId})
        .toInt();
}

std::optional<int> quantidadeDoTipo(db::Connection& c, qint64 bkgId, qint64 tipoId)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT COALESCE(BKGCNTR_QTD, 0) FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? "
                                               "ORDER BY BKGCNTR_ID LIMIT 1"),
                                {bkgId, tipoId});
    // Nothing means the booking has no line of the type, which differs from a line with a quantity
    // of 0 or null: that one gives 0. With several lines of the type, the first by id answers
    // alone.
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

bool temReservas(db::Connection& c, qint64 bkgId)
{
    // Any row will do, so the query stops at the first one instead of counting.
    return c.scalar(QStringLiteral("SELECT 1 FROM CNTR_RESBKG WHERE BKG_ID = ? LIMIT 1"), {bkgId}).isValid();
}

std::optional<ReservaParaEdicao> reservaParaEdicao(db::Connection& c, qint64 crbkgId)
{
    // The seal is the reservation's own copy, not the visit's. The joins are inner ones, so a
    // reservation whose visit, cargo or container is missing cannot be opened for editing.
    db::Leitor l = c.le(QStringLiteral("SELECT S.CRBKG_ID, S.CRUN_ID, S.CRBKG_VISTOR, S.CRBKG_EMPRESA, S.CRBKG_DATA, S.LACRE_EXPORT, "
                                       "R.ARM_ID, R.CRUN_NUMERO, G.CARG_NOME, T.TYPE_CODE, T.TYPE_NOME, T.TYPE_LACRE FROM CNTR_RESBKG S "
                                       "JOIN CNTR_RUN R ON R.CRUN_ID = S.CRUN_ID JOIN CARGAS G ON G.CARG_ID = R.CARG_ID "
                                       "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE S.CRBKG_ID = ?"),
                        {crbkgId});
    if (!l.proxima())
        return std::nullopt;
    ReservaParaEdicao r;
    r.id = l.inteiro(QStringLiteral("CRBKG_ID"));
    r.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    r.armId = l.inteiro(QStringLiteral("ARM_ID"));
    r.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
    r.vistoriador = apara(l, QStringLiteral("CRBKG_VISTOR"));
    r.empresa = apara(l, QStringLiteral("CRBKG_EMPRESA"));
    r.data = l.data(QStringLiteral("CRBKG_DATA"));
    r.lacre = apara(l, QStringLiteral("LACRE_EXPORT"));
    r.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
    r.tipoNome = apara(l, QStringLiteral("TYPE_NOME"));
    r.tipoLacre = apara(l, QStringLiteral("TYPE_LACRE"));
    r.carga = apara(l, QStringLiteral("CARG_NOME"));
    return r;
}

QVariant lacreDeExportacao(const QString& lacre)
{
    // A seal typed as " ab12 " is stored as AB12; one that is blank after the clean-up is stored
    // as null.
    const QString t = TiraAcentos(aparaEspacos(lacre)).toUpper();
    return t.isEmpty() ? nuloTexto() : QVariant(t);
}

// Saves a reservation in two stages: first it settles which visit is meant, from the stored
// reservation or by checking a new unit, then it writes the reservation, the seal and the visit.
// g.id stays 0 until a stored reservation is found, and that decides between update and insert.
// The checks of a new unit come before its insert, but the seal is checked after it, so the caller
// must roll back on a Recusa.
ReservaGravada gravaReserva(db::Connection& c, const ReservaAGravar& r)
{
    const QString numero = aparaEspacos(r.numeroCntr);
    ReservaGravada g;
    qint64 crunId = 0;
    qint64 armVisita = 0;
    QString tipoLacre;

    if (r.crbkgId > 0) {
        db::Leitor l = c.le(QStringLiteral("SELECT S.CRUN_ID, R.ARM_ID, T.TYPE_LACRE FROM CNTR_RESBKG S "
                                           "LEFT JOIN CNTR_RUN R ON R.CRUN_ID = S.CRUN_ID LEFT JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                           "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE S.CRBKG_ID = ? AND S.BKG_ID = ?"),
                            {r.crbkgId, r.bkgId});
        // The row must belong to this booking. If it was deleted meanwhile, g.id stays 0 and the
        // unit goes through all the checks of a new reservation below. The left joins let a
        // reservation be edited even when its visit or container row is missing.
        if (l.proxima()) {
            g.id = r.crbkgId;
            crunId = l.inteiro(QStringLiteral("CRUN_ID"));
            armVisita = l.inteiro(QStringLiteral("ARM_ID"));
            tipoLacre = apara(l, QStringLiteral("TYPE_LACRE"));
        }
    }

    if (g.id == 0) {
        // A unit to reserve: the visit of the number on the screen, checked here as the form checked it,
        // on the rows as they are now.
        const std::optional<VisitaParaReserva> v = visitaAbertaParaReserva(c, numero);
        if (!v)
            throw Recusa(QStringLiteral("Container não Localizado !"));
        // The visit's ARM_ID must be the booking's own or that of a partner; ArmadorParceiro is
        // asked only when the two differ.
        if (v->armId != r.armIdBooking && !ArmadorParceiro(c, r.armIdBooking, v->armId))
            throw Recusa(QStringLiteral("Container não pertence ao cliente ") + r.nomeArmadorBooking + QStringLiteral(" !"));
        // A visit holds one reservation at a time. The booking's number only chooses the wording:
        // already on this booking, or on another one, which is then named.
        if (const std::optional<ReservaBooking> outra = reservaDaVisita(c, v->crunId))
            throw Recusa(outra->numero == aparaEspacos(r.numeroBooking)
                             ? QStringLiteral("Container ja esta relacionado !")
                             : QStringLiteral("Container ja esta relacionado no Booking Nº ") + outra->numero + QStringLiteral(" !"));
        if (v->tipoCodigo.isEmpty() || !r.tiposDoBooking.contains(v->tipoCodigo))
            throw Recusa(QStringLiteral("Tipo do Containe não Confere com Tipo do Booking !"));
        // The booking's line of the type is held while the reservations are counted, so two
        // workstations cannot both take the last unit of a type.
        c.exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = BKGCNTR_QTD WHERE BKG_ID = ? AND TYPE_ID = ?"), {r.bkgId, v->tipoId});
        // The update above changes no value; it is there for the row lock, which the database
        // holds until the transaction ends. A second workstation waits there and counts after the
        // first has finished, so the order of lock, then count, matters.
        const int reservados = reservasDoTipo(c, r.bkgId, v->tipoId);
        if (reservados > 0) {
            const std::optional<int> pedidos = quantidadeDoTipo(c, r.bkgId, v->tipoId);
            // With 2 units ordered, a second reservation passes because 1 is stored, and a third
            // is refused because 2 are. Without a line of the type there is no quantity to compare
            // with.
            if (pedidos && reservados >= *pedidos)
                throw Recusa(QStringLiteral("Limete ultrapassado de containeres reservados  !"));
        }
        crunId = v->crunId;
        armVisita = v->armId;
        tipoLacre = v->tipoLacre;
        g.incluida = true;
    }

    // One cleaned value goes to both the reservation and the visit, so the two rows hold the same
    // seal.
    const QVariant lacre = lacreDeExportacao(r.lacre);
    // A reservation stored without a date, its picker left as shown, stays without one.
    const QVariant data = r.data.isValid() ? QVariant(r.data) : QVariant(QMetaType::fromType<QDate>());
    if (g.incluida) {
        g.id = c.scalar(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID, CRBKG_VISTOR, CRBKG_EMPRESA, CRBKG_DATA, LACRE_EXPORT) "
                                       "VALUES (?, ?, ?, ?, ?, ?) RETURNING CRBKG_ID"),
                        {crunId, r.bkgId, r.vistoriador.trimmed().toUpper(), r.empresa.trimmed().toUpper(), data, lacre})
                   .toLongLong();
    } else {
        // An edit changes the surveyor, the company, the date and the seal. The unit and the
        // booking stay, so moving a unit to another booking takes a deletion and a new
        // reservation.
        c.exec(QStringLiteral("UPDATE CNTR_RESBKG SET CRBKG_VISTOR = ?, CRBKG_EMPRESA = ?, CRBKG_DATA = ?, LACRE_EXPORT = ? WHERE CRBKG_ID = ?"),
               {r.vistoriador.trimmed().toUpper(), r.empresa.trimmed().toUpper(), data, lacre, g.id});
    }

    // A seal of the line's stock is taken for the unit only while it is free (or already this unit's).
    const QString selo = semApostrofos(aparaEspacos(r.lacre));
    // Only a type whose TYPE_LACRE is S has its seals checked and marked as used; for other types
    // the typed seal is just stored. The same holds for a stored reservation whose type row was
    // not found, as tipoLacre does not read S then.
    if (!selo.isEmpty() && tipoLacre == QLatin1String("S")) {
        QString mensagem;
        // ValidaLacreArmador fills mensagem with the reason, which goes to the user as it is.
        // Marking the seal comes after this test, so a refused seal is not marked.
        if (!ValidaLacreArmador(c, r.armIdBooking, selo, numero, mensagem))
            throw Recusa(mensagem);
        MarcaLacreUsado(c, armVisita, selo, crunId, QDateTime(r.data, r.hora), numero, 0);
    }
    // The visit takes the same seal while it is open, null included, so blanking the seal on the
    // reservation also clears it there. A reservation that gave no visit id has nothing to update.
    if (crunId > 0)
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_EXPORT = ? WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'F'"), {lacre, crunId});
    GravaLog(r.numeroCntr, QStringLiteral("R.Cntr - Talvik"), g.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), r.usuario,
             QStringLiteral("Booking"));
    // Needs the id of the row, which for a new reservation is known only after the insert.
    MarcaDataReservaAtua(c, QStringLiteral("BOOKING_CNTR_RES"), g.id);
    return g;
}

}  // namespace qv::dados
