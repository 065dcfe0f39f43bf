// The gate-in interchange receipt.

#include "common/Texto.h"
#include "gate/dados/Recibos.h"
#include "gate/recibos/Composicao.h"
#include "gate/recibos/FolhaRecibo.h"

namespace qv::recibos {

namespace {

// The shapes of the RESP. line: with both measures, with the length alone, with the width alone,
// with the paying party and no measure, or no line at all.
enum class Forma { Ambos, Comprimento, Largura, Parte, Nenhuma };

// Which paying-party line an estimate line gets, by its measures, its block and the length of its
// description, as the receipts have always printed it.
Forma formaResponsavel(std::optional<double> c, std::optional<double> l, bool lavacao, bool descricaoLonga)
{
    // Null and zero both fail this test but are told apart further down: once no measure is
    // positive, the choice depends on which of them are present.
    const bool cPositivo = c && *c > 0;
    const bool lPositivo = l && *l > 0;
    if (cPositivo && lPositivo)
        return Forma::Ambos;
    if (cPositivo)
        return Forma::Comprimento;
    if (lPositivo)
        return Forma::Largura;
    // From here on a measure that is present is zero or negative. With both present the party is
    // named without a size, except for a washing line with a long description, which gets nothing.
    if (c && l)
        return lavacao && descricaoLonga ? Forma::Nenhuma : Forma::Parte;
    // Length and width are not treated alike. For a structure line with a short description, a
    // length of 0 and no width gives no line, while a width of 0 and no length gives the party.
    if (c)
        return !lavacao && descricaoLonga ? Forma::Parte : Forma::Nenhuma;
    if (l)
        return lavacao && descricaoLonga ? Forma::Nenhuma : Forma::Parte;
    return lavacao ? Forma::Nenhuma : Forma::Parte;
}

// An empty list prints nothing, heading included, so the caller can pass each service class
// without checking it first.
void blocoEstimativa(FolhaRecibo& f, const QList<dados::LinhaEstimativaRecibo>& linhas, const QString& titulo, bool lavacao)
{
    if (linhas.isEmpty())
        return;
    f.regra();
    f.centro(titulo);
    f.regra();
    const QString rotuloTamanho = lavacao ? QStringLiteral(" TAMANHO : ") : QStringLiteral(" - TAMANHO : ");
    for (const dados::LinhaEstimativaRecibo& r : linhas) {
        const QString descricao = r.descricao.trimmed();
        f.texto(r.servico.trimmed() + QStringLiteral(" - ") + descricao.left(30));
        // The description gets at most two lines, 30 characters and then 10, so one of 45
        // characters loses its last 5.
        if (descricao.size() > 30)
            f.texto(descricao.mid(30, 10));
        const QString parte = QStringLiteral("RESP.: ") + r.responsavel.trimmed();
        // A missing measure becomes an empty text, which does not reach the paper: the shapes that
        // print a measure are chosen only when that measure is positive.
        const QString comprimento = r.comprimento ? dados::numeroComoTexto(*r.comprimento) : QString();
        const QString largura = r.largura ? dados::numeroComoTexto(*r.largura) : QString();
        // The length test is the same one that gave the description its second line, so "long"
        // means exactly that two lines were printed above.
        switch (formaResponsavel(r.comprimento, r.largura, lavacao, descricao.size() > 30)) {
        case Forma::Ambos:
            f.texto(parte + rotuloTamanho + comprimento + QStringLiteral(" X ") + largura);
            break;
        case Forma::Comprimento:
            f.texto(parte + rotuloTamanho + comprimento);
            break;
        case Forma::Largura:
            f.texto(parte + rotuloTamanho + largura);
            break;
        case Forma::Parte:
            f.texto(parte);
            break;
        case Forma::Nenhuma:
            break;
        }
    }
    f.branco();
}

// A null port or the text TBN prints no line, while an empty port that is not null prints the bare
// label.
void linhaPorto(FolhaRecibo& f, const dados::TextoOpcional& porto)
{
    if (porto && porto->trimmed() != QLatin1String("TBN"))
        f.longo(QStringLiteral("PORTO      = "), *porto);
}

}  // namespace

// A null activity is looked up as 0, which has no title, so the MOVIMENTO line is then printed
// with its label alone.
QString tituloEntrada(std::optional<int> atividade)
{
    switch (atividade.value_or(0)) {
    case 1: return QStringLiteral("DESCARGA DE VAZIOS");
    case 2: return QStringLiteral("CANCELAMENTO DE EXPORTACAO");
    case 3: return QStringLiteral("DEVOLUCAO DE IMPORTACAO");
    case 4: return QStringLiteral("TRANSFERENCIA RODOVIARIA");
    case 5: return QStringLiteral("RECEBIMENTO DE ON HIRE");
    case 6: return QStringLiteral("DEVOLUCAO DE OF HIRE");
    case 7: return QStringLiteral("RECEBIMENTO DE PULMAO VAZIO");
    default: return {};
    }
}

// The visit and the depot are read before the sheet is begun, the estimate and the carrier while
// it is being filled. If one of those later reads throws, the sheet is dropped with the exception
// and the caller gets no partial receipt.
std::optional<impressao::DocumentoTexto> reciboEntrada(db::Connection& c, qint64 crunId, const QString& emissor)
{
    const auto v = dados::visitaEntradaRecibo(c, crunId);
    if (!v)
        return std::nullopt;
    // Null becomes 0, which matches no case below: such a receipt has the shipping line and the
    // common parts but no lines of its own movement.
    const int atividade = v->atividade.value_or(0);
    const QString container = formataContainer(v->numero);
    const auto deposito = dados::depositoDoRecibo(c, v->depotId, dados::SentidoRecibo::Entrada);

    FolhaRecibo f(QStringLiteral("EIR entrada %1 - %2").arg(numeroEir(v->intercambio), container));
    // The nickname is centred in 30 columns, and without a depot row no extra blank line is added
    // to the heading.
    cabecalhoDeposito(f, deposito, 30, false);
    blocoTitulo(f, v->intercambio, QStringLiteral(") "), v->data, emissor);

    f.campo(QStringLiteral("MOVIMENTO  = "), tituloEntrada(v->atividade));
    f.campo(QStringLiteral("CONTAINER  = "), container);
    f.campo(QStringLiteral("TIPO       = "), v->tipoCodigo.trimmed());
    // Serves as both the label and the continuation prefix, so a type name longer than 30
    // characters runs on under the same equals sign.
    const QString igual = QStringLiteral("           = ");
    f.longo(igual, v->tipoNome, 9, igual);
    if (v->tara)
        f.campo(QStringLiteral("TARA       = "), *v->tara);
    if (v->mgw)
        f.campo(QStringLiteral("MGW        = "), *v->mgw);

    // Parties: on an off-hire return the visit's line is the lessor and LEAS_ID_IN the returning line.
    if (atividade == 6) {
        f.longo(QStringLiteral("LEASING    = "), v->armador);
        f.longo(QStringLiteral("ARMADOR    = "), v->leasing);
        if (v->offHire)
            f.campo(QStringLiteral("N.AUTO.    = "), v->offHire->trimmed());
    } else {
        f.longo(QStringLiteral("ARMADOR    = "), v->armador);
    }

    // Activity 6 has no case here because its parties were printed above; it ends in the default.
    switch (atividade) {
    case 1:
        f.longo(QStringLiteral("NAVIO      = "), v->navio);
        f.campo(QStringLiteral("VIAGEM     = "), v->viagem.trimmed());
        linhaPorto(f, v->porto);
        f.longo(QStringLiteral("TERMINAL   = "), v->terminal);
        break;
    case 2:
        f.longo(QStringLiteral("EXPORTADOR = "), v->cliente);
        f.longo(QStringLiteral("NAVIO      = "), v->navio);
        f.campo(QStringLiteral("VIAGEM     = "), v->viagem.trimmed());
        break;
    case 3:
        f.longo(QStringLiteral("IMPORTADOR = "), v->cliente);
        f.longo(QStringLiteral("NAVIO      = "), v->navio);
        f.campo(QStringLiteral("VIAGEM     = "), v->viagem.trimmed());
        linhaPorto(f, v->porto);
        if (dado(v->bl))
            f.campo(QStringLiteral("B/L        = "), v->bl->trimmed());
        break;
    case 4:
        f.longo(QStringLiteral("TERMINAL   = "), v->terminal);
        break;
    case 5:
        f.longo(QStringLiteral("LEASING    = "), v->leasing);
        f.longo(QStringLiteral("TERMINAL   = "), v->terminal);
        break;
    case 7:
        f.longo(QStringLiteral("EXPORTADOR = "), v->cliente);
        // From here to the end of this case, a value made of spaces counts as missing and its line
        // is left out.
        if (dado(v->booking))
            f.campo(QStringLiteral("N.BOOKIG   = "), v->booking->trimmed());
        if (dado(v->lacreExport))
            f.campo(QStringLiteral("LACRE EXP  = "), v->lacreExport->trimmed());
        if (dado(v->bookingTemp))
            f.campo(QStringLiteral("TEMP.      = "), v->bookingTemp->trimmed());
        if (dado(v->bookingUmid))
            f.campo(QStringLiteral("UMID.      = "), v->bookingUmid->trimmed());
        if (dado(v->bookingVent))
            f.campo(QStringLiteral("VENT.      = "), v->bookingVent->trimmed());
        break;
    default:
        break;
    }

    // Only cancelled exports and import returns list the estimate. Without a current estimate both
    // blocks are skipped; with one, washing comes before structure, and a class without lines
    // leaves no trace.
    if (atividade == 2 || atividade == 3) {
        if (const auto esmt = dados::estimativaAtual(c, crunId)) {
            blocoEstimativa(f, dados::linhasEstimativaRecibo(c, crunId, *esmt, dados::ClasseServico::Lavacao),
                            QStringLiteral("LAVACAO"), true);
            blocoEstimativa(f, dados::linhasEstimativaRecibo(c, crunId, *esmt, dados::ClasseServico::Estrutura),
                            QStringLiteral("AVARIAS DE ESTRUTURA"), false);
        }
    }

    // Used at the very end by blocoQr, where an empty number makes the key begin with the depot's
    // own.
    const QString cnpj = dados::cnpjTransportadora(c, v->transpId);
    f.branco();
    f.longo(QStringLiteral("TRANSPORT. = "), v->transportadora);
    f.longo(QStringLiteral("MOTORISTA  = "), v->motorista, 9, igual);
    if (v->cpf)
        f.campo(QStringLiteral("CPF        = "), v->cpf->trimmed());
    f.campo(QStringLiteral("PLACA      = "), v->placa.trimmed());
    f.branco();

    // One or two characters do not count as a remark: "OK" is not printed and the label stands
    // alone. A longer remark is broken to the 48 columns first, and texto then prints each piece
    // as its own line.
    if (v->observacao.trimmed().size() > 2) {
        f.texto(QStringLiteral("OBSERVACAO = "));
        f.texto(QuebraLinhas(v->observacao, kColunas));
        f.branco();
    } else {
        f.texto(QStringLiteral("OBSERVACAO = "));
    }

    // The discharge of empties is the one movement that omits this statement.
    if (atividade != 1) {
        f.branco(2);
        f.texto(QStringLiteral(" CONTAINER RECEBIDO PELO TERMINAL."));
        f.texto(QStringLiteral(" INFORMACOES SOBRE POSSIVEIS AVARIAS NA"));
        f.texto(QStringLiteral(" UNIDADE NO ATO DO SEU RECEBIMENTO ESTAO"));
        f.texto(QStringLiteral(" MENCIONADOS NO RELATORIO DE VISTORIA"));
    }

    f.branco(3);
    f.regra();
    // Without a depot row empresaDoRecibo is empty and the line reads "ASS./" alone, although the
    // heading still shows the default company name.
    f.centro(QStringLiteral("ASS./") + empresaDoRecibo(deposito));
    f.branco(3);
    f.regra();
    f.centro(QStringLiteral("ASSINATURA/MOTORISTA"));
    f.branco(4);
    blocoQr(f, deposito, cnpj, container);
    // Moves the document out of the sheet, which is at its end of life here; nothing may be added
    // after this.
    return std::move(f.documento());
}

}  // namespace qv::recibos
