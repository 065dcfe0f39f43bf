/*
 * Reads what the rental release of a unit needs to check, and writes that release as one
 * transaction. The lookups go from a typed text to the unit's newest visit, from there to its
 * contract with an open item, and on to the booking, the coupled unit and the truck's
 * pre-registrations. They share no state beyond the connection, and the refusal functions turn
 * what was read into words, an empty text meaning accepted. The save reads the unit and the
 * contract again instead of relying on the earlier lookups, then writes the driver, billing row,
 * visit, genset data, pre-registration and log. The interchange number is drawn by a separate step
 * that needs the result of the save.
 */
#include "gate/dados/SaidaLocacao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"

#include <QLocale>

namespace qv::dados {

namespace {

QString limpo(const QString& t)
{
    // Trimming comes after semApostrofos, so blanks it leaves exposed at the ends go too.
    return semApostrofos(t).trimmed().toUpper();
}

// Keeps a null date apart from a real one: diasDoContrato treats a contract with a missing date as
// one without a term.
std::optional<QDate> dataOpcional(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return l.data(coluna);
}

}  // namespace

bool ehNumeroDeUnidade(const QString& texto)
{
    // The text is compared as given, neither trimmed nor upper-cased here: "TR05" is a number in
    // spite of its four characters, while "tr05" is taken for a reference.
    return texto.size() == 11 || texto.startsWith(QLatin1String("TR"));
}

bool EquipamentoDaLocacao::liberadaPorLocacao() const
{
    // A visit without a gate-out activity passes as well, and that includes one still open; a
    // caller that needs a closed visit must also look at aberta.
    return !atividadeSaida || *atividadeSaida == kSaidaLocacao;
}

// ---------------------------------------------------------------------------------------------------
// The unit

std::optional<EquipamentoDaLocacao> equipamentoDaLocacao(db::Connection& c, const QString& texto)
{
    // An empty text is answered without a query, so it can never match a unit whose reference is
    // stored empty.
    if (texto.isEmpty())
        return std::nullopt;
    // Decides which column the subquery searches. Both variants take exactly one parameter, so the
    // same argument list serves either of them.
    const bool numero = ehNumeroDeUnidade(texto);
    // The newest visit first, then its rows: a visit whose unit, type or line is missing is none, and
    // an older visit never stands in for it.
    const QString newest = numero ? QStringLiteral("SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CRUN_NUMERO = ?")
                                  : QStringLiteral("SELECT MAX(V.CRUN_ID) FROM CNTR_RUN V INNER JOIN CONTAINER U ON U.CNTR_ID = V.CNTR_ID "
                                                   "WHERE U.CNTR_REF = ?");
    // For an unknown unit MAX gives NULL, the comparison with CRUN_ID matches nothing and the
    // reader comes back empty. Unit, type and line are inner joins and so required; activity,
    // carrier, driver and contract are left joins, so a visit that has not been released yet is
    // still found.
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_ID, R.CNTR_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, R.ACTVY_ID_OUT, AT.ACTVY_NOME, R.DATA_IN, R.DATA_OUT, "
                       "K.CNTR_TARA, T.TYPE_CODE, T.TYPE_DESC, T.TYPE_TAM, T.TYPE_TIPO, A.ARM_ID, A.ARM_NOME, R.CRUN_INTER_OUT, R.PLACA_OUT, "
                       "R.MOTOR_OUT, R.OBS_OUT, R.LACRE_PORTA, R.LACRE_MAQUINA, R.CRUN_HANDLING_OUT, R.SOLIC_SERV_OUT, R.ONHIRE_BOOKING, "
                       "TR.TRANSP_CODE, M.MOTO_RG, CT.CTT_ID, CT.CTT_CONTRATO "
                       "FROM CNTR_RUN R INNER JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
                       "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID LEFT JOIN ATIVIDADES AT ON AT.ACTVY_ID = R.ACTVY_ID_OUT "
                       "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_OUT "
                       "LEFT JOIN CONTRATO CT ON CT.CTT_ID = R.CTT_ID_OUT WHERE R.CRUN_ID = (") +
            newest + QStringLiteral(")"),
        {texto});
    if (!l.proxima())
        return std::nullopt;
    EquipamentoDaLocacao e;
    e.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    e.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    e.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
    e.aberta = apara(l, QStringLiteral("CRUN_COMPLETED")) == QLatin1String("F");
    e.atividadeSaida = inteiroOpcional(l, QStringLiteral("ACTVY_ID_OUT"));
    // The name is filled only when there is an activity. One with a blank or missing name shows
    // its id, so activity 19 without a name reads "19" and the screen can still tell it from no
    // activity.
    if (e.atividadeSaida) {
        e.nomeAtividadeSaida = apara(l, QStringLiteral("ACTVY_NOME"));
        if (e.nomeAtividadeSaida.isEmpty())
            e.nomeAtividadeSaida = QString::number(*e.atividadeSaida);
    }
    e.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
    e.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
    e.tara = l.valor(QStringLiteral("CNTR_TARA"));
    e.typeCode = apara(l, QStringLiteral("TYPE_CODE"));
    e.typeDesc = apara(l, QStringLiteral("TYPE_DESC"));
    e.typeTam = apara(l, QStringLiteral("TYPE_TAM"));
    e.typeTipo = apara(l, QStringLiteral("TYPE_TIPO"));
    e.armId = l.inteiro(QStringLiteral("ARM_ID"));
    e.armNome = apara(l, QStringLiteral("ARM_NOME"));
    e.intercambioSaida = inteiroOpcional(l, QStringLiteral("CRUN_INTER_OUT"));
    e.placaSaida = apara(l, QStringLiteral("PLACA_OUT"));
    e.motoristaSaida = apara(l, QStringLiteral("MOTOR_OUT"));
    e.observacaoSaida = apara(l, QStringLiteral("OBS_OUT"));
    e.lacrePorta = apara(l, QStringLiteral("LACRE_PORTA"));
    e.lacreMaquina = apara(l, QStringLiteral("LACRE_MAQUINA"));
    e.solicitacaoSaida = apara(l, QStringLiteral("SOLIC_SERV_OUT"));
    e.bookingSaida = apara(l, QStringLiteral("ONHIRE_BOOKING"));
    e.handlingSaida = textoOpcional(l, QStringLiteral("CRUN_HANDLING_OUT"));
    e.transpCodeSaida = apara(l, QStringLiteral("TRANSP_CODE"));
    e.motoRgSaida = apara(l, QStringLiteral("MOTO_RG"));
    // Taken from the joined contract row and not from R.CTT_ID_OUT, so an id whose contract no
    // longer exists comes back empty.
    e.cttIdSaida = l.id(QStringLiteral("CTT_ID"));
    e.contratoSaida = apara(l, QStringLiteral("CTT_CONTRATO"));
    // The "TR" test looks at the typed text, not at the number read: a transformer found through
    // its reference is marked only if its type code is "GEN". The null test on TYPE_CODE covers
    // both alternatives.
    e.genset = !l.nulo(QStringLiteral("TYPE_CODE")) &&
               (e.typeCode == QLatin1String("GEN") || texto.startsWith(QLatin1String("TR")));
    return e;
}

std::optional<QString> contratoAbertoDaUnidade(db::Connection& c, qint64 cntrId)
{
    // The subquery picks the newest contract before the open-item test applies. With an open item
    // on contract 40 and an ended one on contract 52, MAX gives 52, no open item is left and the
    // answer is nullopt; contract 40 is not used instead. The unit id is bound twice, once for
    // each level.
    db::Leitor l = c.le(QStringLiteral("SELECT K.CTT_CONTRATO FROM CONTRATO_ITEM I INNER JOIN CONTRATO K ON K.CTT_ID = I.CTT_ID "
                                       "WHERE I.CNTR_ID = ? AND I.CTI_DT_FIM_LOCACAO IS NULL "
                                       "AND I.CTT_ID = (SELECT MAX(I2.CTT_ID) FROM CONTRATO_ITEM I2 WHERE I2.CNTR_ID = ?) "
                                       "ORDER BY I.CTI_ID LIMIT 1"),
                        {cntrId, cntrId});
    if (!l.proxima() || l.nulo(QStringLiteral("CTT_CONTRATO")))
        return std::nullopt;
    return apara(l, QStringLiteral("CTT_CONTRATO"));
}

std::optional<AbastecimentoDaVisita> abastecimentoDaVisita(db::Connection& c, qint64 crunId)
{
    // The save upserts on CRUN_ID, so a visit has at most one row here and no ordering is needed.
    db::Leitor l = c.le(QStringLiteral("SELECT ABAST_OLEO, ABAST_HORIMETRO, ABAST_LACRE_TANQUE, CRUN_NUMERO FROM ABASTECIMENTO WHERE CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    // The seal and the coupled number are stored as typed and shown so.
    const auto texto = [&l](const QString& coluna) -> std::optional<QString> {
        if (l.nulo(coluna))
            return std::nullopt;
        return l.texto(coluna);
    };
    // Null and empty stay distinct in all four fields, so a stored 0 for fuel or hour meter is not
    // mistaken for a value that was never recorded.
    return AbastecimentoDaVisita{numeroOpcional(l, QStringLiteral("ABAST_OLEO")), numeroOpcional(l, QStringLiteral("ABAST_HORIMETRO")),
                                 texto(QStringLiteral("ABAST_LACRE_TANQUE")), texto(QStringLiteral("CRUN_NUMERO"))};
}

std::optional<QString> acopladoDaVisita(db::Connection& c, qint64 crunId)
{
    // The link is kept on the container's visit and points to the genset's visit, hence the search
    // by CRUN_ID_GENSET. If several visits point to the same genset visit, the newest one answers.
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID_GENSET = ? ORDER BY CRUN_ID DESC LIMIT 1"), {crunId});
    if (!l.proxima() || l.nulo(QStringLiteral("CRUN_NUMERO")))
        return std::nullopt;
    return apara(l, QStringLiteral("CRUN_NUMERO"));
}

// ---------------------------------------------------------------------------------------------------
// Contract, booking and coupled unit

bool contratoCadastrado(db::Connection& c, const QString& contrato)
{
    // The number is compared as passed; trimming and upper-casing are left to the caller, as the
    // save does before it calls contratoDaUnidade.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONTRATO WHERE CTT_CONTRATO = ?"), {contrato}).toLongLong() > 0;
}

std::optional<ContratoDaUnidade> contratoDaUnidade(db::Connection& c, const QString& contrato, qint64 cntrId)
{
    // Several contracts may carry the same number; among those with an open item for this unit the
    // highest CTT_ID wins. The client is an inner join, so a contract without a client row counts
    // as not found, whereas a missing booking only leaves BKG_ID null.
    db::Leitor l = c.le(QStringLiteral("SELECT K.CTT_ID, K.CTT_CONTRATO, K.BKG_NUMERO, K.CTT_DT_INICIO, K.CTT_DT_FIM, K.FIL_ID, "
                                       "CL.CLIENTE_CODE, CL.CLIENTE_ID, CL.CLIENTE_NOME, "
                                       "(SELECT MIN(B.BKG_ID) FROM BOOKING B WHERE B.BKG_NUMERO = K.BKG_NUMERO) AS BKG_ID "
                                       "FROM CONTRATO K INNER JOIN CONTRATO_ITEM I ON I.CTT_ID = K.CTT_ID "
                                       "INNER JOIN CLIENTES CL ON CL.CLIENTE_ID = K.CLIENTE_ID "
                                       "WHERE K.CTT_CONTRATO = ? AND I.CNTR_ID = ? AND I.CTI_DT_FIM_LOCACAO IS NULL "
                                       "ORDER BY K.CTT_ID DESC LIMIT 1"),
                        {contrato, cntrId});
    if (!l.proxima())
        return std::nullopt;
    ContratoDaUnidade k;
    k.cttId = l.inteiro(QStringLiteral("CTT_ID"));
    k.filId = l.inteiro(QStringLiteral("FIL_ID"));
    k.contrato = apara(l, QStringLiteral("CTT_CONTRATO"));
    k.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
    // MIN over no bookings gives NULL, and an id of 0 or less is dropped too, so whoever finds
    // bkgId set can write it without another test.
    if (const std::optional<qint64> b = l.id(QStringLiteral("BKG_ID")); b && *b > 0)
        k.bkgId = b;
    k.inicio = dataOpcional(l, QStringLiteral("CTT_DT_INICIO"));
    k.fim = dataOpcional(l, QStringLiteral("CTT_DT_FIM"));
    // A client without a code leaves clienteId empty, and the save then records no renter id taken
    // from this contract.
    if (!l.nulo(QStringLiteral("CLIENTE_CODE"))) {
        k.clienteId = l.inteiro(QStringLiteral("CLIENTE_ID"));
        k.clienteNome = apara(l, QStringLiteral("CLIENTE_NOME"));
    }
    return k;
}

int diasDoContrato(db::Connection& c, const ContratoDaUnidade& k)
{
    // The 0 returned here is the same value as for a contract ending today, and
    // recusaDoPrazoDoContrato accepts both.
    if (!k.inicio || !k.fim)
        return 0;
    // Counts from the database server's date, so a wrong workstation clock has no effect. With the
    // server on 10 March, an end on 15 March gives 5 and an end on 8 March gives -2.
    return int(c.agoraServidor().date().daysTo(*k.fim));
}

QString recusaDoPrazoDoContrato(int dias, bool grupoLocacao)
{
    // The last day of the contract (0) is still allowed. At -2, a user outside the rental group
    // gets "Tempo da Reserva Esgotado (-2) Dias", while one in the group gets the empty text.
    if (grupoLocacao || dias >= 0)
        return {};
    return QStringLiteral("Tempo da Reserva Esgotado (") + QString::number(dias) + QStringLiteral(") Dias");
}

void ligaBookingDaVisita(db::Connection& c, qint64 crunId, qint64 bkgId)
{
    // The visit is not tested for being open, and an earlier link is overwritten.
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ? WHERE CRUN_ID = ?"), {bkgId, crunId});
}

std::optional<QString> contratoDoBooking(db::Connection& c, const QString& bkgNumero)
{
    // Takes the oldest contract of the booking and does not look at the unit, so the number
    // returned still has to pass contratoDaUnidade before a release may use it.
    db::Leitor l = c.le(QStringLiteral("SELECT CTT_CONTRATO FROM CONTRATO WHERE BKG_NUMERO = ? ORDER BY CTT_ID LIMIT 1"), {bkgNumero});
    if (!l.proxima())
        return std::nullopt;
    return apara(l, QStringLiteral("CTT_CONTRATO"));
}

std::optional<VisitaDoAcoplado> visitaDoAcoplado(db::Connection& c, const QString& numero)
{
    // Only the newest visit of the number is considered, found by the number alone and not by
    // reference. Without its unit or type row the result is nullopt, the same as for a number with
    // no visit.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, T.TYPE_CODE FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
                                       "WHERE R.CRUN_ID = (SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CRUN_NUMERO = ?)"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    // Filled by position: the values must follow the order in which VisitaDoAcoplado declares its
    // fields.
    return VisitaDoAcoplado{l.inteiro(QStringLiteral("CRUN_ID")), apara(l, QStringLiteral("CRUN_NUMERO")),
                            apara(l, QStringLiteral("CRUN_COMPLETED")) == QLatin1String("F"), apara(l, QStringLiteral("TYPE_CODE"))};
}

QString recusaDoAcoplado(const VisitaDoAcoplado& v, const QString& acoplado, const QString& unidade)
{
    // The first refusal that applies is the one shown. The visit's number was trimmed when read,
    // so the released unit's is trimmed here to make the two comparable.
    if (v.numero == unidade.trimmed())
        return QStringLiteral("Container acoplado não pode ser o mesmo da Saída/Liberação !");
    if (v.typeCode == QLatin1String("GEN"))
        return QStringLiteral("Container Genset. Favor, informar container acoplado !");
    // Looks at the typed number, because a transformer is recognised by its "TR" prefix and not by
    // its type code.
    if (acoplado.startsWith(QLatin1String("TR")))
        return QStringLiteral("TRAFO. Favor, informar container acoplado !");
    // The coupled container must already have left: its newest visit has to be closed before a
    // genset can be tied to it.
    if (v.aberta)
        return QStringLiteral("Container acoplado não saiu do Terminal !");
    return {};
}

// ---------------------------------------------------------------------------------------------------
// The truck

QList<PreCadastroLocacao> preCadastrosLocacaoDaPlaca(db::Connection& c, const QString& placa)
{
    // The join to CONTRATO goes through the booking number, so a booking with two contracts gives
    // two entries with the same precadId and different contracts. Callers must not take precadId
    // as unique in the list.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, T.TRANSP_CODE, P.PRECAD_PLACA, M.MOTO_RG, K.CTT_CONTRATO FROM PRECADASTRO P "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN MOTORISTAS M ON M.MOTO_ID = P.MOTO_ID INNER JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                       "INNER JOIN CONTRATO K ON K.BKG_NUMERO = B.BKG_NUMERO "
                                       "WHERE P.PRECAD_TIPO = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_PLACA = ? "
                                       "ORDER BY P.PRECAD_ID, K.CTT_ID"),
                        {kPreCadLocacao, placa});
    QList<PreCadastroLocacao> r;
    // The braces fill PreCadastroLocacao by position, so the order here must match its
    // declaration.
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("PRECAD_ID")), apara(l, QStringLiteral("TRANSP_CODE")), apara(l, QStringLiteral("PRECAD_PLACA")),
                  apara(l, QStringLiteral("MOTO_RG")), apara(l, QStringLiteral("CTT_CONTRATO"))});
    return r;
}

// ---------------------------------------------------------------------------------------------------
// The billing queue

bool GravaContratoPendente(db::Connection& c, const QString& contrato, qint64 filId, const QDate& liberacao)
{
    // The first day of the release month is the billing key: releases on 3 and 28 May both give 1
    // May and share one row.
    const QDate mes(liberacao.year(), liberacao.month(), 1);
    const QDate hoje = c.agoraServidor().date();
    // First day of the server's month, one month on, one day back: on 10 February 2024 this goes 1
    // February, 1 March, 29 February. Leap years and the turn of the year need no case of their
    // own.
    const QDate fimDoPeriodo = QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1);
    // One statement that inserts only when the key is absent: two workstations releasing units of the
    // same contract in the same month leave one row (the unique key decides), and both saves go on.
    db::Leitor l = c.le(QStringLiteral("INSERT INTO CONTRATOPENDENTES (CTP_CONTRATO, CTP_DT_INICIO, CTP_DT_FIM, CLIENTE_ID, NUM_FATURA, FIL_ID, "
                                       "CTP_DT_INICIO_FAT, CTP_DT_FIM_FAT) "
                                       "SELECT K.CTT_CONTRATO, K.CTT_DT_INICIO, K.CTT_DT_FIM, K.CLIENTE_ID, NULL, K.FIL_ID, ?, ? "
                                       "FROM CONTRATO K WHERE K.CTT_CONTRATO = ? AND K.FIL_ID = ? "
                                       "AND NOT EXISTS (SELECT 1 FROM CONTRATOPENDENTES P WHERE P.CTP_CONTRATO = K.CTT_CONTRATO "
                                       "AND P.CTP_DT_INICIO_FAT = ? AND P.FIL_ID = K.FIL_ID) "
                                       "ORDER BY K.CTT_ID LIMIT 1 "
                                       "ON CONFLICT DO NOTHING RETURNING CTP_ID"),
                        {mes, fimDoPeriodo, contrato, filId, mes});
    // RETURNING yields a row only for an actual insert, so false covers both a row already there
    // and a contract not found in that branch.
    return l.proxima();
}

// ---------------------------------------------------------------------------------------------------
// The save

std::optional<double> numeroDoGenset(const QString& texto)
{
    // Blank text gives nullopt just like malformed text, so a caller that accepts an empty box
    // must test for it first.
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // One decimal separator, either a point or a comma; no thousands separators.
    if (t.count(QLatin1Char(',')) + t.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    // After the count above at most one separator is left: "1,5" and "1.5" both give 1.5,
    // "1.234,5" has been refused, and "1.234" is read as a little over one, not as a thousand.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale keeps the point as decimal separator whatever the regional settings of the
    // workstation are.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

LocacaoLiberada gravaLiberacaoLocacao(db::Connection& c, const LiberacaoLocacao& l)
{
    return c.transaction([&] {
        LocacaoLiberada g;
        g.crunId = l.crunId;
        g.nova = !l.correcao;

        // The unit of the visit the screen loaded, and the contract's open item for it, as they stand now.
        const QVariant cntr = c.scalar(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {l.crunId});
        // Invalid means that the visit does not exist, null that it has no unit; both are refused
        // before anything is written.
        if (!cntr.isValid() || cntr.isNull())
            throw Recusa(kVisitaNaoEstaMaisAberta);
        const QString contrato = l.contrato.trimmed().toUpper();
        // The lookup uses the unit recorded on the visit, not the number the screen sent, so the
        // contract is checked against the unit that will really be released.
        const std::optional<ContratoDaUnidade> k = contratoDaUnidade(c, contrato, cntr.toLongLong());
        if (!k)
            throw Recusa(QStringLiteral("Container não relacionado no Contrato ") + contrato + QStringLiteral(" !"));
        // The deadline is computed again because the day may have changed since the screen checked
        // it. This is the last check ahead of the first write below.
        if (const QString r = recusaDoPrazoDoContrato(diasDoContrato(c, *k), l.grupoLocacao); !r.isEmpty())
            throw Recusa(r);
        g.cttId = k->cttId;

        // For a unit that is not a genset the field stays 0 even if the screen sent a coupled
        // visit, so neither the link below nor the result mentions one.
        if (l.genset)
            g.acopladoCrunId = l.acopladoCrunId;

        qint64 motoId = l.motoId;
        // Only a driver the screen did not find is registered, and this happens before the visit
        // is written because the visit stores the id.
        if (motoId <= 0) {
            QString cpf = l.cpf;
            QString nome = l.motorista;
            motoId = GravaMotorista(c, cpf, nome);
        }
        g.motoId = motoId;

        // Runs for corrections too: one that moves the release from 30 April to 2 May asks for a
        // row keyed 1 May. Number and branch come from the contract just read, so they match the
        // row the insert selects from.
        g.filaNova = GravaContratoPendente(c, k->contrato, k->filId, l.saida.date());

        SaidaVisita s;
        s.atividade = kSaidaLocacao;
        s.dataSaida = l.saida;
        // A new release expects an open visit and a correction a released one, so a visit that
        // changed state after the screen loaded it is not taken for the other case.
        s.esperada = l.correcao ? SaidaVisita::Esperada::Liberada : SaidaVisita::Esperada::Aberta;
        // The rental release corrects a visit whatever gate-out closed it.
        s.qualquerSaidaCorrigida = true;
        // The handling value is set once, on the new release; a correction leaves CRUN_VL_OUT out
        // of the list. A size that is not a whole number is passed on as 0, which is what toInt
        // returns on failure.
        if (g.nova) {
            const double valor = valorHandlingPortaria(c, l.armId, l.saida, l.tamanho.toInt());
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), valor});
        }
        // Appended to the list, so the handling value above is kept. The client and contract ids
        // come from the contract read in this transaction, while ONHIRE_BOOKING takes the text of
        // the screen's booking box.
        s.colunas += QList<Valor>{
            {QStringLiteral("CRUN_COMPLETED_LOCADO"), QStringLiteral("F")},
            {QStringLiteral("CLIENTE_ID_OUT"), idOuNulo(k->clienteId)},
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PLACA_OUT"), limpo(l.placa)},
            {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
            {QStringLiteral("OBS_OUT"), limpo(l.observacao)},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("CTT_ID_OUT"), k->cttId},
            {QStringLiteral("ONHIRE_BOOKING"), limpo(l.bkgNumero)},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao))},
        };
        // Without a driver id the column is left out instead of being written as 0.
        if (motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
        // When the contract names no booking, BKG_ID is not among the columns, so this list does
        // not replace a link made earlier by ligaBookingDaVisita.
        if (k->bkgId)
            s.colunas.append({QStringLiteral("BKG_ID"), *k->bkgId});
        s.marcaSaidaAtua = true;
        // Called once the column list is complete, since anything appended later would not be
        // written. The interchange it returns is kept for numeraLiberacaoLocacao.
        g.intercambioDaVisita = liberaVisita(c, l.crunId, s).intercambio;

        // Only the return mark is cleared. CTI_DT_FIM_LOCACAO is not touched, so the item stays
        // open and a later correction finds the contract again.
        c.exec(QStringLiteral("UPDATE CONTRATO_ITEM SET CTI_DEVOLVIDO = NULL WHERE CTT_ID = ? AND CNTR_ID = ?"), {k->cttId, cntr});

        if (l.genset) {
            // Both boxes are stored as typed.
            const auto comoDigitado = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
            // One filled box is enough, and the numbers are tested for presence, not value: a
            // typed 0 counts. With all four empty nothing is written and an existing row stays as
            // it is. Once a row is written, a missing number goes in as 0.0 and a null text as an
            // empty one.
            if (!l.acoplado.trimmed().isEmpty() || l.oleo || l.horimetro || !l.lacreTanque.trimmed().isEmpty()) {
                // The first save with genset data creates the row (its date and line stay); later ones
                // rewrite the fuel, the hour meter, the seal and the coupled number.
                c.exec(QStringLiteral("INSERT INTO ABASTECIMENTO (CRUN_ID, ARM_ID, ABAST_DATA, ABAST_OLEO, ABAST_HORIMETRO, ABAST_LACRE_TANQUE, "
                                      "CRUN_NUMERO) VALUES (?, ?, ?, ?, ?, ?, ?) "
                                      "ON CONFLICT (CRUN_ID) DO UPDATE SET ABAST_OLEO = excluded.ABAST_OLEO, "
                                      "ABAST_HORIMETRO = excluded.ABAST_HORIMETRO, ABAST_LACRE_TANQUE = excluded.ABAST_LACRE_TANQUE, "
                                      "CRUN_NUMERO = excluded.CRUN_NUMERO"),
                       {l.crunId, l.armId, l.saida, l.oleo.value_or(0.0), l.horimetro.value_or(0.0), comoDigitado(l.lacreTanque),
                        comoDigitado(l.acoplado)});
            }
            // Written on the container's visit, pointing to this genset's visit; acopladoDaVisita
            // reads the same link in the other direction.
            if (g.acopladoCrunId > 0)
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_ID_GENSET = ? WHERE CRUN_ID = ?"), {l.crunId, g.acopladoCrunId});
        }

        ConcluiInstrucoesCrun(c, l.crunId);

        // The truck's rental pre-registration closes once, with its appointment counted then.
        if (l.precadId > 0) {
            // The test on 'F' and the update are one statement, so of two saves for the same truck
            // only one gets a row back. The other skips the block below and the appointment is not
            // counted twice.
            db::Leitor p = c.le(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F' "
                                               "AND PRECAD_TIPO = ? RETURNING AG_ID"),
                                {l.precadId, kPreCadLocacao});
            if (p.proxima()) {
                // A pre-registration without an appointment gives 0, and the balance is then left
                // alone.
                g.agId = p.id(QStringLiteral("AG_ID")).value_or(0);
                if (g.agId > 0)
                    AtualizaSaldoAgendamentoExp(c, g.agId);
            }
        }

        // Part of the same transaction, so the log entry and the release are committed together.
        insereLog(c, {l.numero, kRotinaLocacao, g.nova ? QStringLiteral("Liberacao") : QStringLiteral("Alteracao"), l.usuario,
                      kProgramaLocacao});
        return g;
    });
}

int numeraLiberacaoLocacao(db::Connection& c, const LocacaoLiberada& g)
{
    // Needs the result of gravaLiberacaoLocacao: it passes on the number the visit already had, if
    // there was one, which is how a correction keeps its own.
    return numeraSaida(c, g.crunId, g.intercambioDaVisita);
}

LocacaoLiberada salvaLiberacaoLocacao(db::Connection& c, const LiberacaoLocacao& l)
{
    // Hands over both steps, the writes and the numbering, so this path runs the same functions as
    // a caller that invokes them one by one.
    return salvaLiberacao(c, l, gravaLiberacaoLocacao, numeraLiberacaoLocacao);
}

}  // namespace qv::dados
