// The gate-out interchange receipt.

#include "common/Texto.h"
#include "common/dados/Configuracao.h"
#include "gate/dados/Recibos.h"
#include "gate/recibos/Composicao.h"
#include "gate/recibos/FolhaRecibo.h"

namespace qv::recibos {

namespace {

// A door seal line when the trimmed seal has more than one character.
void lacrePorta(FolhaRecibo& f, const dados::TextoOpcional& lacre, const QString& rotulo = QStringLiteral("LACRE      = "))
{
    // Stricter than dado: a single character such as "0" or "-" is treated as no seal and prints
    // no line.
    if (lacre && lacre->trimmed().size() > 1)
        f.campo(rotulo, lacre->trimmed());
}

// An empty port that is not null passes, so its label is printed without a value; only null and
// TBN are held back.
bool portoImpresso(const dados::TextoOpcional& porto)
{
    return porto && porto->trimmed() != QLatin1String("TBN");
}

// Shared by activities 11 and 17. It reads the database while it prints, for the booking's
// shipping line and for the genset, so a failed read here abandons the receipt.
void blocoExportacao(db::Connection& c, FolhaRecibo& f, const dados::VisitaSaidaRecibo& v)
{
    f.longo(QStringLiteral("EXPORTADOR = "), v.cliente);
    f.longo(QStringLiteral("NAVIO      = "), v.navio);
    f.campo(QStringLiteral("VIAGEM     = "), v.viagem.value_or(QString()).trimmed());
    // The port is cut to 25 characters with no continuation line, unlike in activity 12, where
    // longo prints it.
    if (portoImpresso(v.porto))
        f.campo(QStringLiteral("PORTO DESC.= "), v.porto->trimmed().left(25));
    f.campo(QStringLiteral("BOOKING    = "), v.booking.value_or(QString()).trimmed());
    // This is the line of the booking, looked up by its own id, and can differ from the ARMADOR
    // printed above. When it is not found, both of its lines are left out.
    if (const auto linha = dados::armadorRecibo(c, v.bookingArmId)) {
        f.campo(QStringLiteral("ARMADOR/BKG= "), linha->codigo.trimmed());
        // The blank prefix stands in for the label, so the name starts in the same column as the
        // code above it, and so does its continuation.
        f.longo(kPrefixoContinuacao, linha->nome);
    }
    if (v.solicitacaoServico)
        f.campo(QStringLiteral("OS TRANSP. = "), v.solicitacaoServico->trimmed());
    if (v.agendamento)
        f.campo(QStringLiteral("AGENDAMENTO= "), v.agendamento->trimmed());
    // Tested for null only, so an empty export seal still prints its label, whereas the tarpaulin
    // seals below need visible text.
    if (v.lacreExport)
        f.campo(QStringLiteral("LACRE EXP. = "), v.lacreExport->trimmed());
    lacrePorta(f, v.lacrePorta, QStringLiteral("LACRE PORTA= "));
    if (dado(v.lacreLona))
        f.campo(QStringLiteral("LACRE LONA = "), v.lacreLona->trimmed());
    if (dado(v.lacreLonaTerminal))
        f.campo(QStringLiteral("LAC.LONA T.= "), *v.lacreLonaTerminal);
    // For this kind of unit the machine seal and the temperature keep their labels even when they
    // have no value; the ventilation seal, humidity and ventilation appear only when filled in.
    if (v.tipoTipo.trimmed() == QLatin1String("R")) {
        f.campo(QStringLiteral("LACRE MAQ. = "), v.lacreMaquina.value_or(QString()).trimmed());
        f.campo(QStringLiteral("TEMP.      = "), v.temperatura.value_or(QString()).trimmed());
        if (dado(v.lacreVent))
            f.campo(QStringLiteral("LACRE VENT.= "), v.lacreVent->trimmed());
        const bool umidade = dado(v.umidade);
        const bool ventilacao = dado(v.ventilacao);
        // Two values share one line; a single one gets a line of its own, so no label is left
        // without a value.
        if (umidade && ventilacao)
            f.texto(QStringLiteral("HUMIDADE   = ") + v.umidade->trimmed() + QStringLiteral("     VENTILACAO = ") + v.ventilacao->trimmed());
        else if (umidade)
            f.campo(QStringLiteral("HUMIDADE   = "), v.umidade->trimmed());
        else if (ventilacao)
            f.campo(QStringLiteral("VENTILACAO = "), v.ventilacao->trimmed());
    }
    if (const auto g = dados::gensetRecibo(c, v.gensetId)) {
        f.campo(QStringLiteral("GENSET No. = "), g->numero.trimmed());
        const QString oleo = g->oleo.value_or(QString()).trimmed();
        // The oil level stands alone only when it is filled in and the hour meter is not. In every
        // other case both labels are printed: a meter of 120 without an oil level gives an empty
        // NIVEL OLEO followed by HORIMETRO = 120, and with neither filled in both labels are bare.
        if (dado(g->oleo) && !dado(g->horimetro))
            f.campo(QStringLiteral("NIVEL OLEO = "), oleo);
        else
            f.texto(QStringLiteral("NIVEL OLEO = ") + oleo + QStringLiteral("    HORIMETRO  = ") + g->horimetro.value_or(QString()).trimmed());
        // The table holds pointers into g, which lives until the end of this block; they must not
        // be kept beyond it. The order of the entries is the order on the paper.
        const std::pair<const char*, const dados::TextoOpcional*> lacres[] = {
            {"T01 LACRE 1= ", &g->tanque1Lacre1}, {"T01 LACRE 2= ", &g->tanque1Lacre2},
            {"T02 LACRE 1= ", &g->tanque2Lacre1}, {"T02 LACRE 2= ", &g->tanque2Lacre2}};
        for (const auto& [rotulo, lacre] : lacres)
            if (dado(*lacre))
                f.campo(QString::fromLatin1(rotulo), (*lacre)->trimmed());
    }
}

}  // namespace

// Gate-out movements are numbered from 11 to 18, apart from the gate-in ones. A null or unknown
// activity gives an empty title, and the receipt is still composed.
QString tituloSaida(std::optional<int> atividade)
{
    switch (atividade.value_or(0)) {
    case 11: return QStringLiteral("LIBERACAO EXPORTACAO");
    case 12: return QStringLiteral("EMBARQUE VAZIOS");
    case 13: return QStringLiteral("LIBERACAO OFF-HIRE");
    case 14: return QStringLiteral("TRANSFERENCIA RODOVIARIA");
    case 15: return QStringLiteral("LIBERACAO ON HIRE");
    case 16: return QStringLiteral("LIBERACAO VENDA");
    case 17: return QStringLiteral("LIBERACAO EXPORTACAO INTERNO");
    case 18: return QStringLiteral("LIBERACAO SUB-LEASING");
    default: return {};
    }
}

// The common heading comes first, then the lines of the movement, the carrier, the remark, the
// statements and the signatures, with the QR code last. An unknown visit returns nullopt before
// the depot is read.
std::optional<impressao::DocumentoTexto> reciboSaida(db::Connection& c, qint64 crunId, const QString& emissor)
{
    const auto v = dados::visitaSaidaRecibo(c, crunId);
    if (!v)
        return std::nullopt;
    const int atividade = v->atividade.value_or(0);
    const QString container = formataContainer(v->numero);
    const auto deposito = dados::depositoDoRecibo(c, v->depotId, dados::SentidoRecibo::Saida);
    // Unlike empresaDoRecibo, this falls back to the default company when the depot's row is
    // missing too, because the name is also needed inside the statement further down.
    const QString empresa = deposito && deposito->apelido ? deposito->apelido->trimmed() : kEmpresaPadrao;

    FolhaRecibo f(QStringLiteral("EIR saida %1 - %2").arg(numeroEir(v->intercambio), container));
    // The nickname gets 32 columns here, and a missing depot adds one more blank line in the
    // 12-point font.
    cabecalhoDeposito(f, deposito, 32, true);
    blocoTitulo(f, v->intercambio, QStringLiteral(")"), v->data, emissor);

    f.campo(QStringLiteral("MOVIMENTO  = "), tituloSaida(v->atividade));
    f.campo(QStringLiteral("CONTAINER  = "), container);
    f.campo(QStringLiteral("TIPO       = "), v->tipoCodigo.trimmed());
    f.longo(kPrefixoContinuacao, v->tipoNome);
    // The TARA label is printed even when there is no value, while the M.G.W. and status lines
    // disappear when null.
    f.campo(QStringLiteral("TARA       = "), v->tara.value_or(QString()));
    if (v->mgw)
        f.campo(QStringLiteral("MGW        = "), v->mgw->trimmed());
    if (v->status)
        f.campo(QStringLiteral("STATUS     = "), v->status->trimmed());

    // An on-hire release shows the lessor in place of the shipping line, which follows in its own
    // case below. A sub-lease shows both, with the leasing party as the lessee.
    if (atividade == 15) {
        f.longo(QStringLiteral("LEASING    = "), v->leasing);
    } else {
        f.longo(QStringLiteral("ARMADOR    = "), v->armador);
        if (atividade == 18)
            f.longo(QStringLiteral("LOCATARIO  = "), v->leasing);
    }

    switch (atividade) {
    case 11:
    case 17:
        blocoExportacao(c, f, *v);
        break;
    case 12:
        f.longo(QStringLiteral("TERMINAL   = "), v->terminal);
        f.longo(QStringLiteral("NAVIO      = "), v->navio);
        f.campo(QStringLiteral("VIAGEM     = "), v->viagem.value_or(QString()).trimmed().left(25));
        if (portoImpresso(v->porto))
            f.longo(QStringLiteral("PORTO      = "), *v->porto);
        if (v->booking)
            f.campo(QStringLiteral("BOOKING    = "), v->booking->trimmed());
        lacrePorta(f, v->lacrePorta);
        break;
    case 13:
        // The lessor is looked up with the same function as a shipping line, by the visit's
        // leasing id. When it is not found the label is still printed, without the equals sign.
        if (const auto lessor = dados::armadorRecibo(c, v->leasId))
            f.longo(QStringLiteral("LEASING    = "), lessor->nome);
        else
            f.texto(QStringLiteral("LEASING    "));
        f.longo(QStringLiteral("TERMINAL   = "), v->terminal);
        if (v->booking)
            f.campo(QStringLiteral("N.AUTOR.   = "), v->booking->trimmed());
        lacrePorta(f, v->lacrePorta);
        break;
    case 14:
        f.branco();
        f.longo(QStringLiteral("TERMINAL   = "), v->terminal);
        lacrePorta(f, v->lacrePorta);
        break;
    case 15:
        if (v->onHire)
            f.campo(QStringLiteral("CONTRATO N.= "), v->onHire->trimmed());
        // The line shown is the one recorded for the exit, not the visit's own; when it is not
        // found the label is printed alone.
        if (const auto linha = dados::armadorRecibo(c, v->armIdSaida))
            f.longo(QStringLiteral("ARMADOR    = "), linha->nome);
        else
            f.texto(QStringLiteral("ARMADOR    "));
        break;
    case 16:
        f.longo(QStringLiteral("COMPRADOR  = "), v->cliente);
        lacrePorta(f, v->lacrePorta);
        break;
    case 18:
        if (v->booking)
            f.campo(QStringLiteral("RESERVA    = "), v->booking->trimmed());
        if (v->solicitacaoServico)
            f.campo(QStringLiteral("S.SERVICO  = "), v->solicitacaoServico->trimmed());
        lacrePorta(f, v->lacrePorta);
        // The machine seal follows the door seal's rule here, so a single character prints
        // nothing; in blocoExportacao its label is printed regardless.
        lacrePorta(f, v->lacreMaquina, QStringLiteral("LACRE MAQ. = "));
        break;
    default:
        break;
    }

    // The internal export looks no carrier up: its QR key begins with the depot's number.
    QString cnpj;
    // Activity 17 also skips the driver, CPF and plate lines, and the driver's signature near the
    // end is left out by the same test. The three places have to stay in step.
    if (atividade != 17) {
        cnpj = dados::cnpjTransportadora(c, v->transpId);
        f.longo(QStringLiteral("TRANSPORT. = "), v->transportadora);
        f.longo(QStringLiteral("MOTORISTA  = "), v->motorista, 9, QStringLiteral("           = "));
        if (v->cpf)
            f.campo(QStringLiteral("CPF        = "), v->cpf->trimmed());
        f.campo(QStringLiteral("PLACA      = "), v->placa.trimmed());
        f.branco();
    }

    // A remark needs more than two characters after trimming to be printed; otherwise only the
    // label appears. The text is wrapped to 48 columns before it is printed.
    if (v->observacao.trimmed().size() > 2) {
        f.branco();
        f.texto(QStringLiteral("OBSERVACAO = "));
        f.texto(QuebraLinhas(v->observacao, kColunas));
    } else {
        f.texto(QStringLiteral("OBSERVACAO = "));
    }
    f.branco();

    // The shipment of empties carries no such statement. The company name ends its own line
    // because its length varies, while the other lines are broken by hand.
    if (atividade != 12) {
        f.texto(QStringLiteral("Este  container  foi vistoriado  pelo  "));
        f.texto(QStringLiteral("motorista e/ou  representante da  "));
        f.texto(QStringLiteral("Transportadora nao sendo constatada  "));
        f.texto(QStringLiteral("nenhuma  irregularidade com o  mesmo."));
        f.texto(QStringLiteral("A ") + empresa);
        f.texto(QStringLiteral("nao se responsabiliza por  nenhum "));
        f.texto(QStringLiteral("tipo  de problema  com a referida "));
        f.texto(QStringLiteral("unidade apos sua saida do "));
        f.texto(QStringLiteral("terminal"));
        f.texto(QString());
        f.branco(2);
    }

    // The configured text belongs to export releases. When it is blank, its two spacing lines are
    // skipped as well; otherwise it is printed as stored, with its own line breaks.
    if (atividade == 11) {
        const QString texto = dados::textoIntercambio(c);
        if (!texto.trimmed().isEmpty()) {
            f.texto(texto);
            f.branco(2);
        }
    }

    f.branco();
    f.regra();
    f.centro(QStringLiteral("ASS./") + empresa);
    // With no driver on the internal export receipt, the company's signature is the only one.
    if (atividade != 17) {
        f.branco(3);
        f.regra();
        f.centro(QStringLiteral("ASSINATURA/MOTORISTA"));
    }
    f.branco(3);
    // cnpj is still empty for activity 17, and blocoQr then begins the key with the depot's
    // number.
    blocoQr(f, deposito, cnpj, container);
    return std::move(f.documento());
}

}  // namespace qv::recibos
