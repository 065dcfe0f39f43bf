/*
 * Checks the document typed for a sold unit and writes the unit's release. reservaDeVenda and
 * bookingDeVenda each answer with either an id or a refusal text. For a new release
 * gravaLiberacaoVenda asks the matching one again inside its transaction, then gathers the visit's
 * columns, releases the visit and settles the booking count. It leaves intercambio at 0 and
 * returns the number the visit already had, which numeraLiberacaoVenda needs, so numbering must
 * follow the save.
 */
#include "gate/dados/SaidaVenda.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Leasing.h"

namespace qv::dados {

namespace {

const QString kNaoCadastrada = QStringLiteral("Reserva não Cadastrada !");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

DocumentoDeVenda recusa(const QString& mensagem, bool limpaTela = false, bool focoNaCaixa = false)
{
    DocumentoDeVenda d;
    d.recusa = mensagem;
    d.limpaTela = limpaTela;
    d.focoNaCaixa = focoNaCaixa;
    return d;
}

}  // namespace

// Kind 3 has no case because bookingDeVenda asks only about kinds it refuses; an unlisted kind,
// say 5, leaves the refusal ending after "para".
QString textoTipoBooking(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("Exportação");
    case 1: return QStringLiteral("Transferência");
    case 2: return QStringLiteral("Embarque Vazio");
    case 4: return QStringLiteral("OffHire");
    default: return QString();
    }
}

DocumentoDeVenda reservaDeVenda(db::Connection& c, const QString& numero, qint64 leasId, qint64 crunId, const QDate& hoje)
{
    // Of several reservations with one number, only the lowest ONHIRE_ID is judged. Both joins to
    // ARMADOR are inner, so a reservation whose line or leasing company has no row counts as not
    // registered.
    db::Leitor r = c.le(QStringLiteral("SELECT O.ONHIRE_ID, O.ONHIRE_DATA, L.ARM_ID AS LEA_ID, L.ARM_NOME AS LEA_NOME, L.ARM_ONHIRE_DIAS "
                                       "FROM ONHIRE O INNER JOIN ARMADOR A ON A.ARM_ID = O.ARM_ID "
                                       "INNER JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID "
                                       "WHERE O.ONHIRE_DOC = ? ORDER BY O.ONHIRE_ID LIMIT 1"),
                        {numero});
    if (numero.isEmpty() || !r.proxima())
        return recusa(kNaoCadastrada);
    if (r.inteiro(QStringLiteral("LEA_ID")) != leasId)
        return recusa(QStringLiteral("Reserva Pertence a Leasing (") + aparaEspacos(r.texto(QStringLiteral("LEA_NOME"))) + QStringLiteral(" !"));
    const std::optional<int> dias = inteiroOpcional(r, QStringLiteral("ARM_ONHIRE_DIAS"));
    if (!dias)
        return recusa(QStringLiteral("Reserva sem numero de Dias !"));
    const QDate data = r.data(QStringLiteral("ONHIRE_DATA"));
    // A missing date counts as age 0, and a future one gives a negative age. With 10 days allowed,
    // a reservation of 1 March still passes on 11 March (10 > 10 is false) and is refused on 12
    // March with 11 in the message.
    const qint64 idade = data.isValid() ? data.daysTo(hoje) : 0;
    if (idade > *dias)
        return recusa(QStringLiteral("Tempo da Reserva Esgotado (") + QString::number(idade) + QStringLiteral(") Dias"));
    const qint64 onhireId = r.inteiro(QStringLiteral("ONHIRE_ID"));
    if (!visitaNaReservaOnHire(c, onhireId, crunId))
        return recusa(QStringLiteral("Container não Relacionado na Reserva !"));
    DocumentoDeVenda d;
    d.id = onhireId;
    return d;
}

DocumentoDeVenda bookingDeVenda(db::Connection& c, const QString& numero, qint64 armId)
{
    // The left join keeps a booking whose line has no ARMADOR row, so it is still found and judged
    // on its kind and line.
    db::Leitor b = c.le(QStringLiteral("SELECT B.BKG_ID, B.ARM_ID, B.BKG_TIPO, A.ARM_NOME FROM BOOKING B LEFT JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                                       "WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                        {numero});
    if (numero.isEmpty() || !b.proxima())
        return recusa(kNaoCadastrada);
    const std::optional<int> tipo = inteiroOpcional(b, QStringLiteral("BKG_TIPO"));
    // Kind is tested before line, so a booking wrong in both is refused for its kind. A null kind
    // passes.
    if (tipo && *tipo != 3)
        return recusa(QStringLiteral("Reserva Cadastrada para ") + textoTipoBooking(*tipo), true);
    if (b.inteiro(QStringLiteral("ARM_ID")) != armId)
        return recusa(QStringLiteral("Reserva Pertence a ") + aparaEspacos(b.texto(QStringLiteral("ARM_NOME"))) + QStringLiteral(" !"), true, true);
    DocumentoDeVenda d;
    d.id = b.inteiro(QStringLiteral("BKG_ID"));
    return d;
}

VendaLiberada gravaLiberacaoVenda(db::Connection& c, const LiberacaoVenda& l)
{
    return c.transaction([&] {
        VendaLiberada g;
        g.crunId = l.crunId;
        g.nova = !l.correcao;

        const VisitaConferida visita = confereVisitaDaTela(c, l.crunId, l.numero);
        const bool leasing = l.tipoProprietario == QLatin1String("L");
        const qint64 onhireId = leasing ? l.onhireId : 0;
        // At most one of the two ids survives, by the owner's type, so an id of the other sort
        // left in the request is neither checked nor stored.
        const qint64 bkgId = leasing ? 0 : l.bkgId;
        // The document of a new release must still hold for this unit as the check accepted it.
        if (g.nova && (onhireId > 0 || bkgId > 0)) {
            const QString numero = limpo(l.documento);
            const DocumentoDeVenda d = leasing ? reservaDeVenda(c, numero, l.armId, l.crunId, c.hojeServidor())
                                               : bookingDeVenda(c, numero, l.armId);
            if (!d.recusa.isEmpty())
                throw Recusa(d.recusa);
            // The number may now lead to another row than the one accepted: with 40 accepted and
            // 38 found, the release is refused instead of being tied to a document the screen
            // never accepted.
            if (d.id != (leasing ? onhireId : bkgId))
                throw Recusa(kNaoCadastrada);
        }

        QString cpf = l.cpf;
        QString nome = l.motorista;
        const qint64 motoId = GravaMotorista(c, cpf, nome);

        // Plate and driver are stored trimmed and in capitals, apostrophes kept (a driver D'ARC).
        const QString placa = l.placa.trimmed().toUpper();
        g.precadId = preCadastroDaSaida(c, g.nova, l.precadId, placa, kPreCadVenda);

        SaidaVisita s;
        s.atividade = kSaidaVenda;
        s.dataSaida = l.saida;
        s.esperada = g.nova ? SaidaVisita::Esperada::Aberta : SaidaVisita::Esperada::Liberada;
        // The handling value is priced at the first release; a correction does not send the
        // column.
        if (g.nova)
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), valorHandlingPortaria(c, l.armId, l.saida, aparaEspacos(l.tamanho).toInt())});
        if (g.precadId > 0)
            s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
        s.colunas += QList<Valor>{
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PLACA_OUT"), placa},
            {QStringLiteral("MOTOR_OUT"), l.motorista.trimmed().toUpper()},
        };
        if (motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
        s.colunas += QList<Valor>{
            {QStringLiteral("CLIENTE_ID_OUT"), l.clienteId},
            {QStringLiteral("OBS_OUT"), limpo(l.observacao)},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("ARM_ID_OUT"), l.armId > 0 ? l.armId : visita.armId},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            // Null only for an empty box: a box of blanks stores an empty text.
            {QStringLiteral("SOLIC_SERV_OUT"), l.solicitacao.isEmpty() ? nuloTexto() : QVariant(limpo(l.solicitacao))},
        };
        // Ids are added only when positive, so a correction with an empty document box does not
        // send 0 over the stored reservation or booking.
        if (onhireId > 0)
            s.colunas.append({QStringLiteral("ONHIRE_ID"), onhireId});
        if (bkgId > 0)
            s.colunas.append({QStringLiteral("BKG_ID"), bkgId});
        s.marcaSaidaAtua = true;
        // A shipping line's unit leaves its sale booking's line at its first release, and a correction
        // that names another booking moves it there (an empty box keeps the stored one); a leasing
        // company's unit moves no count.
        const bool levaDoBooking = l.tipoProprietario == QLatin1String("A");
        // Comes before liberaVisita, which is handed the new BKG_ID: until then the visit still
        // carries the booking it was released with.
        if (!g.nova && bkgId > 0)
            trocaBookingDaVisita(c, l.crunId, bkgId, l.typeId, aparaEspacos(l.documento), levaDoBooking);
        else if (!g.nova)
            conservaBaixaDaVisita(c, l.crunId);
        g.intercambioDaVisita = liberaVisita(c, l.crunId, s).intercambio;

        // For an owner type other than "A", booking 0 is passed even when bkgId went into the
        // visit's columns. g.saldo stays empty on a correction, including one that changes the
        // booking.
        if (g.nova)
            g.saldo = tiraDoBooking(c, l.crunId, levaDoBooking ? bkgId : 0, l.typeId, aparaEspacos(l.documento));

        concluiLiberacao(c, l, g.nova, QStringLiteral("SVD"), QStringLiteral("Lib.Venda - Talvik"), QStringLiteral("Lib.Venda"));
        if (g.precadId > 0)
            fechaPreCadastroLiberacao(c, g.precadId);
        return g;
    });
}

int numeraLiberacaoVenda(db::Connection& c, const VendaLiberada& g)
{
    return numeraSaida(c, g.crunId, g.intercambioDaVisita);
}

VendaLiberada salvaLiberacaoVenda(db::Connection& c, const LiberacaoVenda& l)
{
    // Both steps are the same functions the screen runs, so a test goes through the same writes.
    return salvaLiberacao(c, l, gravaLiberacaoVenda, numeraLiberacaoVenda);
}

}  // namespace qv::dados
