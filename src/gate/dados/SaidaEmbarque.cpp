#include "gate/dados/SaidaEmbarque.h"

#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Procedimentos.h"
#include "common/dados/Configuracao.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

std::optional<EscalaDaVisita> escalaDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT N.NAV_CODE, S.SCHE_EXP_VIAGEM, T.TERM_CODE, P.PORT_CODE, E.SCHE_EXP_LACRE_PORTA, "
                                       "B.BKG_ID, B.BKG_NUMERO FROM SCHE_CNTR_EXP E "
                                       "INNER JOIN SCHEDULE_EXP S ON S.SCHE_EXP_ID = E.SCHE_EXP_ID "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID "
                                       "INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID "
                                       "INNER JOIN PORTOS P ON P.PORT_ID = E.PORT_ID "
                                       "LEFT JOIN BOOKING B ON B.BKG_ID = E.BKG_ID "
                                       "WHERE E.CRUN_ID = ? ORDER BY E.SCNT_EXP_ID LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    EscalaDaVisita e;
    e.navCode = apara(l, QStringLiteral("NAV_CODE"));
    e.viagem = apara(l, QStringLiteral("SCHE_EXP_VIAGEM"));
    e.termCode = apara(l, QStringLiteral("TERM_CODE"));
    e.portCode = apara(l, QStringLiteral("PORT_CODE"));
    e.lacrePorta = apara(l, QStringLiteral("SCHE_EXP_LACRE_PORTA"));
    e.bkgId = l.id(QStringLiteral("BKG_ID"));
    e.bkgNumero = apara(l, QStringLiteral("BKG_NUMERO"));
    return e;
}

std::optional<BookingDaLiberacao> bookingDaLiberacao(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.BKG_TIPO, B.ARM_ID, B.VIAGEM, B.PORT_ID_DESC_OUT, N.NAV_CODE, P.PORT_CODE, "
                                       "A.ARM_NOME, A.ARM_CODE FROM BOOKING B "
                                       "INNER JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
                                       "INNER JOIN PORTOS P ON P.PORT_ID = B.PORT_ID_DESC_OUT "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                                       "WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    BookingDaLiberacao b;
    b.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    b.tipo = inteiroOpcional(l, QStringLiteral("BKG_TIPO"));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.viagem = textoOpcional(l, QStringLiteral("VIAGEM"));
    b.portIdDescarga = l.inteiro(QStringLiteral("PORT_ID_DESC_OUT"));
    b.navCode = apara(l, QStringLiteral("NAV_CODE"));
    b.portCode = apara(l, QStringLiteral("PORT_CODE"));
    b.armNome = apara(l, QStringLiteral("ARM_NOME"));
    b.armCode = apara(l, QStringLiteral("ARM_CODE"));
    return b;
}

std::optional<CaminhaoDaEscala> caminhaoDaEscala(db::Connection& c, qint64 navId, const QString& viagem, const QString& placa)
{
    db::Leitor l = c.le(QStringLiteral("SELECT M.MOTO_CPF, M.TRANSP_CNPJ FROM SCHEDULE_NAVIO_VIAGEM SN "
                                       "INNER JOIN SCHEDULE_EXP_MOTO M ON M.NAVIO_VIAGEM_ID = SN.NAVIO_VIAGEM_ID "
                                       "WHERE SN.NAV_ID = ? AND SN.SCHE_VIAGEM = ? AND M.PLACA = ? ORDER BY M.SCHE_EXP_MOTO_ID LIMIT 1"),
                        {navId, semApostrofos(viagem).trimmed(), placa});
    if (!l.proxima())
        return std::nullopt;
    return CaminhaoDaEscala{apara(l, QStringLiteral("MOTO_CPF")), apara(l, QStringLiteral("TRANSP_CNPJ"))};
}

QString transportadoraDoCnpj(db::Connection& c, const QString& cnpj)
{
    QString limpo = semApostrofos(cnpj);
    limpo.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    if (limpo.trimmed().isEmpty())
        return {};
    // The register keeps the number punctuated or not: both are compared without the punctuation.
    const QVariant v = c.scalar(QStringLiteral("SELECT TRANSP_CODE FROM TRANSPORT WHERE REPLACE(REPLACE(REPLACE(TRANSP_CNPJ, '.', ''), '-', ''), "
                                               "'/', '') = ? ORDER BY TRANSP_ID LIMIT 1"),
                                {limpo.trimmed()});
    return v.isValid() ? aparaEspacos(v.toString()) : QString();
}

QString solicitacaoDaEscala(db::Connection& c, qint64 navId, const QString& viagem, qint64 portId, qint64 armId)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT SCHE_SOL_SERV FROM SCHEDULE_EXP WHERE NAV_ID = ? AND SCHE_EXP_VIAGEM = ? "
                                               "AND PORT_ID = ? AND ARM_ID = ? ORDER BY SCHE_EXP_ID LIMIT 1"),
                                {navId, semApostrofos(viagem).trimmed(), portId, armId});
    return v.isValid() && !v.isNull() ? aparaEspacos(v.toString()) : QString();
}

// ---------------------------------------------------------------------------------------------------
// The save

namespace {

// A text as the shipment release stores it (trimmed, upper case, no apostrophes); the express release
// also takes the accents off.
QString limpo(const QString& t, bool semAcentos)
{
    const QString s = semApostrofos(t).trimmed().toUpper();
    return semAcentos ? semAcentosGuardado(s) : s;
}

}  // namespace

namespace {

// What the save needs to know before it writes, read in one statement inside its transaction: the
// driver registered under the CPF, the handling value of the unit's line (a new release), the
// transport value of the line chosen on the screen, and, for a new release whose screen holds no
// pre-registration, the truck's open one found by its plate.
struct Lido {
    std::optional<MotoristaRegistrado> motorista;
    double valorHandling = 0;
    double valorTransporte = 0;
    qint64 precadId = 0;
    std::optional<int> intercambio;   // the visit's gate-out number as it stands
};

Lido leAntesDeGravar(db::Connection& c, const LiberacaoEmbarque& l, const QString& cpf, const QString& placa)
{
    const bool nova = !l.correcao;
    const qint64 linhaDaUnidade = l.armIdDaUnidade > 0 ? l.armIdDaUnidade : l.armId;
    const qint64 linhaEscolhida = l.armIdEscolhido > 0 ? l.armIdEscolhido : l.armId;
    QVariantList params;
    QString sql = QStringLiteral("SELECT M.MOTO_ID, M.MOTO_NOME, ");
    // The size goes into the price band's look-up as a number written by the program (the band's own
    // placeholders come around it).
    sql += nova ? colunasHandlingPortaria(linhaDaUnidade, l.saida, QString::number(aparaEspacos(l.tamanho).toInt()), params)
                : kSemColunasHandling;
    sql += subconsultaTransporteArmador(linhaEscolhida, l.termId, QStringLiteral("?"), params) + QStringLiteral(" AS TRANSP_VLR, ");
    params << aparaEspacos(l.tamanho);
    if (nova && l.precadId <= 0) {
        sql += QStringLiteral("(SELECT P.PRECAD_ID FROM PRECADASTRO P WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' "
                              "AND P.PRECAD_TIPO = 'EMB' ORDER BY P.PRECAD_ID LIMIT 1)");
        params << placa;
    } else {
        sql += QStringLiteral("NULL");
    }
    sql += QStringLiteral(" AS PRECAD_ID, (SELECT V.CRUN_INTER_OUT FROM CNTR_RUN V WHERE V.CRUN_ID = ?) AS CRUN_INTER_OUT "
                          "FROM (SELECT 1 AS UM) U LEFT JOIN MOTORISTAS M ON M.MOTO_CPF = ?");
    params << l.crunId << cpf;
    db::Leitor r = c.le(sql, params);
    Lido lido;
    if (!r.proxima())
        return lido;
    if (const std::optional<qint64> moto = r.id(QStringLiteral("MOTO_ID")))
        lido.motorista = MotoristaRegistrado{*moto, r.texto(QStringLiteral("MOTO_NOME"))};
    lido.valorHandling = valorHandlingLido(r);
    lido.valorTransporte = r.numero(QStringLiteral("TRANSP_VLR"));
    lido.precadId = r.inteiro(QStringLiteral("PRECAD_ID"));
    lido.intercambio = inteiroOpcional(r, QStringLiteral("CRUN_INTER_OUT"));
    return lido;
}

}  // namespace

LiberacaoEmbarqueGravada gravaLiberacaoEmbarque(db::Connection& c, const LiberacaoEmbarque& l)
{
    return c.transaction([&] {
        LiberacaoEmbarqueGravada g;
        g.crunId = l.crunId;
        g.express = l.express;
        g.nova = !l.correcao;

        const QString placa = semApostrofos(l.placa).trimmed().toUpper();
        const Lido lido = leAntesDeGravar(c, l, CpfDoMotorista(l.cpf), placa);
        QString cpf = l.cpf;
        QString nome = l.motorista;
        const qint64 motoId = GravaMotorista(c, cpf, nome, lido.motorista);

        g.precadId = l.precadId > 0 ? l.precadId : lido.precadId;

        SaidaVisita s;
        s.atividade = kSaidaEmbarqueVazios;
        s.dataSaida = l.saida;
        s.esperada = l.correcao ? SaidaVisita::Esperada::Liberada : SaidaVisita::Esperada::Aberta;
        if (g.nova)
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), lido.valorHandling});
        s.colunas += {
            {QStringLiteral("NAV_ID_OUT"), l.navId},
            {QStringLiteral("VIAGEM_OUT"), semApostrofos(l.viagem).trimmed().toUpper()},
            {QStringLiteral("TERM_ID_OUT"), l.termId},
            {QStringLiteral("PORT_ID_DESC_OUT"), l.portId},
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PLACA_OUT"), limpo(l.placa, l.express)},
            {QStringLiteral("CRUN_TRANSP_VL_OUT"), lido.valorTransporte},
            {QStringLiteral("MOTOR_OUT"), limpo(l.motorista, l.express)},
            {QStringLiteral("OBS_OUT"), semAcentosGuardado(semApostrofos(l.observacao).trimmed().toUpper())},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta, l.express)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina, l.express)},
            {QStringLiteral("ARM_ID_OUT"), l.armId},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao, l.express))},
        };
        if (motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
        if (l.bkgId > 0)
            s.colunas.append({QStringLiteral("BKG_ID"), l.bkgId});
        if (l.express)
            s.colunas.append({QStringLiteral("CRUN_RG_OUT"), semAcentosGuardado(l.cpf.trimmed().toUpper())});

        // The express release records the truck's pre-registration of its own, born completed (with
        // the visit's cargo as it stands), and the visit names it in the same write.
        if (l.express && (g.nova || g.precadId > 0)) {
            g.precadExpress =
                c.scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_COMPLETED, BKG_ID, TRANSP_ID, PRECAD_PLACA, PRECAD_CARRETA, "
                                        "PRECAD_MOTOR, PRECAD_DATA, TYPE_ID, PRECAD_RG, CARG_ID, PRECAD_TIPO, PRECAD_PROBE, "
                                        "PRECAD_PAYLOAD, PRECAD_GENSET, DEPOT_ID, TERM_ID, PORT_ID) "
                                        "VALUES ('T', ?, ?, ?, ?, ?, ?, ?, ?, (SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?), 'EMB', "
                                        "'N', NULL, 'N', ?, ?, ?) RETURNING PRECAD_ID"),
                         {l.bkgId > 0 ? QVariant(l.bkgId) : QVariant(QMetaType::fromType<qlonglong>()), l.transpId, placa, placa,
                          semApostrofos(l.motorista).trimmed().toUpper(), l.saida.addSecs(-20 * 60), l.typeId,
                          semApostrofos(l.cpf).trimmed().toUpper(), l.crunId,
                          l.depotId > 0 ? QVariant(l.depotId) : QVariant(QMetaType::fromType<qlonglong>()), l.termId, l.portId})
                    .toLongLong();
            s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadExpress});
        } else if (g.precadId > 0) {
            s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
        }

        // The booking line: a used-up balance refuses the release (Recusa kSaldoBooking), so nothing of
        // it stays written. A correction that names another booking moves the unit to it; an empty
        // booking box keeps the stored one.
        if (g.nova)
            g.saldo = tiraDoBooking(c, l.crunId, l.bkgId, l.typeId, l.bkgNumero);
        else if (l.bkgId > 0)
            trocaBookingDaVisita(c, l.crunId, l.bkgId, l.typeId, l.bkgNumero, true);
        else
            conservaBaixaDaVisita(c, l.crunId);

        // The "SEB" row, the visit's instructions completed, the truck's pre-registration the release
        // used closed (on the express release too: the truck leaves on the express release's own) and
        // the visit's rows on the shipment schedule removed, in one round trip; the removal answers
        // whether the schedule's log row is due.
        QList<db::Comando> escritas = {ComandoIntegracao(c, l.crunId, QStringLiteral("SEB")), ComandoConcluiInstrucoesCrun(l.crunId)};
        if (g.precadId > 0)
            escritas.append(comandoFechaPreCadastroLiberacao(g.precadId));
        escritas.append({QStringLiteral("DELETE FROM SCHE_CNTR_EXP WHERE CRUN_ID = ? RETURNING CRUN_ID"), {l.crunId}});
        bool saiuDaEscala = false;
        {
            db::Leitor removidas = c.leJuntos(escritas);
            saiuDaEscala = removidas.proxima();
        }
        QList<LinhaLog> logs = {{l.numero, kRotinaEmbarqueVazios, g.nova ? QStringLiteral("Liberacao") : QStringLiteral("Alteracao"),
                                 l.usuario, kTelaEmbarqueVazios}};
        if (saiuDaEscala)
            logs.append({l.numero, kRotinaScheduleDaLiberacao, QStringLiteral("Exclusao"), l.usuario, kTelaEmbarqueVazios});

        // The visit last, written once: the release's columns, the gate-out stamp and its interchange
        // number. The number is drawn just before (with the log rows, in the same round trip), only
        // when the visit has none (a stored 0 is none on the shipment release; the express release
        // keeps it), so the counter's row is held from here to the commit, as a new gate-in visit
        // holds it; a refused write rolls the number back.
        const bool semNumero = !lido.intercambio || (*lido.intercambio == 0 && !l.express);
        if (semNumero) {
            g.intercambio = proximoIntercambio(c, {comandoLogs(c, logs)});
        } else {
            insereLogs(c, logs);
            g.intercambio = *lido.intercambio;
        }
        if (semNumero)
            s.colunas.append({QStringLiteral("CRUN_INTER_OUT"), g.intercambio});
        s.marcaSaidaAtua = true;
        liberaVisita(c, l.crunId, s);
        return g;
    });
}

int numeraLiberacaoEmbarque(db::Connection& c, LiberacaoEmbarqueGravada& g)
{
    Q_UNUSED(c);
    return g.intercambio;
}

LiberacaoEmbarqueGravada salvaLiberacaoEmbarque(db::Connection& c, const LiberacaoEmbarque& l)
{
    return c.transaction([&] {
        LiberacaoEmbarqueGravada g = gravaLiberacaoEmbarque(c, l);
        numeraLiberacaoEmbarque(c, g);
        return g;
    });
}

}  // namespace qv::dados
