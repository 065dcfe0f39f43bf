// The gate-out interchange receipt in its second layout, printed by the road-transfer and off-hire
// releases.

#include "common/Texto.h"
#include "gate/dados/Recibos.h"
#include "gate/recibos/Composicao.h"
#include "gate/recibos/FolhaRecibo.h"

#include <QUrl>

namespace qv::recibos {

namespace {

constexpr int kRestoModelo2 = 10;   // a long name continues with its characters 31 to 40

// Names from the visit, such as the depot, the clients, the ship and the driver, go through here
// so that they all share one continuation rule. Values such as the plate and the voyage use campo
// directly.
void nome(FolhaRecibo& f, const QString& rotulo, const QString& valor)
{
    f.longo(rotulo, valor, kRestoModelo2);
}

// Prints the door seal only when its trimmed text is longer than limite; otherwise no line is left
// at all, not even the label. With limite 1, a value of "0" is dropped and "A12" is printed.
void lacre(FolhaRecibo& f, const dados::TextoOpcional& lacrePorta, int limite)
{
    if (lacrePorta && lacrePorta->trimmed().size() > limite)
        f.campo(QStringLiteral("LACRE      = "), lacrePorta->trimmed());
}

// The page of the QR service the receipt points to for more about its QR code: the site of the depot's
// EIR address.
QString paginaDoQr(const QString& enderecoQr)
{
    // fromUserInput also accepts an address typed without a scheme and supplies one, so the host
    // can still be found.
    const QUrl url = QUrl::fromUserInput(enderecoQr.trimmed());
    // Text that yields no host is printed as it was configured, trimmed, rather than as an empty
    // line.
    if (!url.isValid() || url.host().isEmpty())
        return enderecoQr.trimmed();
    // Scheme, host and any port remain. The path and query that belong to a single receipt are cut
    // off.
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

}  // namespace

// Gives the text of the MOVIMENTO line. A missing activity is read as 0 and, like any code outside
// 11 to 16, gives an empty title; the receipt is still printed.
QString tituloSaidaModelo2(std::optional<int> atividade)
{
    switch (atividade.value_or(0)) {
    case 11: return QStringLiteral("LIB.EXPORTACAO");
    case 12: return QStringLiteral("LIB.EMBARQUE VAZIOS");
    case 13: return QStringLiteral("LIB.OFF HIRE");
    case 14: return QStringLiteral("LIB.TRANSF.RODOVIARIA");
    case 15: return QStringLiteral("LIB.ON HIRE");
    case 16: return QStringLiteral("LIB.VENDA");
    default: return {};
    }
}

// Builds the whole receipt in memory and prints nothing itself. The calls on f follow the order of
// the lines on paper, so moving one moves its line. An unknown visit gives nullopt, which
// imprimeSaidaModelo2 turns into false without a message; database exceptions pass through to its
// catch.
std::optional<impressao::DocumentoTexto> reciboSaidaModelo2(db::Connection& c, qint64 crunId)
{
    const auto v = dados::visitaSaidaModelo2(c, crunId);
    if (!v)
        return std::nullopt;
    // With 0 standing for a missing activity, neither the switch nor the disclaimer test below
    // matches.
    const int atividade = v->atividade.value_or(0);
    const QString container = formataContainer(v->numero);
    // May be empty: the header then falls back to kEmpresaPadrao and the QR block is left out.
    const auto deposito = dados::depositoDoRecibo(c, v->depotId, dados::SentidoRecibo::Saida);

    FolhaRecibo f(QStringLiteral("EIR saida %1 - %2").arg(numeroEir(v->intercambio), container));
    f.regra();
    f.fonte(12);
    if (!deposito) {
        f.centro(kEmpresaPadrao, kColunas);
        f.branco();
        f.fonte(8);
        f.branco(3);
    } else {
        if (deposito->apelido)
            f.centro(deposito->apelido->trimmed(), 31);
        else
            f.centro(QStringLiteral("CORVELIO"), kColunas);
        f.fonte(8);
        // Address, city and telephones each take a line, blank when missing, so the rule below
        // keeps its place. The telephone text is copied first because remove edits the string in
        // place.
        for (const dados::TextoOpcional& t :
             {deposito->endereco, deposito->cidade,
              deposito->telefones ? dados::TextoOpcional(QString(*deposito->telefones).remove(QLatin1Char('_'))) : std::nullopt}) {
            if (t)
                f.centro(t->trimmed());
            else
                f.branco();
        }
    }

    f.regra();
    f.texto(QStringLiteral("       RECIBO DE INTERCAMBIO DE CONTAINER "));
    f.texto(QStringLiteral("    E.I.R. No(") + numeroEir(v->intercambio) + QStringLiteral(")"));
    f.texto(QStringLiteral("    Data = ") + dataRecibo(v->data) + QStringLiteral(" - Hora = ") + horaRecibo(v->data));
    f.regra();
    nome(f, QStringLiteral("DEPOSITO   = "), v->deposito);
    f.campo(QStringLiteral("MOVIMENTO  = "), tituloSaidaModelo2(v->atividade));
    f.campo(QStringLiteral("CONTAINER  = "), container);
    nome(f, QStringLiteral("TIPO       = "), v->tipoNome);
    f.campo(QStringLiteral("TARA       = "), v->tara.value_or(QString()));

    // Each activity has its own block of parties and references. An unlisted one adds no lines
    // here, and the receipt goes on with the carrier and driver.
    switch (atividade) {
    case 11:
        nome(f, QStringLiteral("CLIENTE    = "), v->armadorSaida);
        nome(f, QStringLiteral("EXPORTADOR = "), v->cliente);
        nome(f, QStringLiteral("NAVIO      = "), v->navio);
        f.campo(QStringLiteral("VIAGEM     = "), v->viagem.trimmed());
        nome(f, QStringLiteral("PORTO      = "), v->porto);
        f.campo(QStringLiteral("RESERVA    = "), v->booking.value_or(QString()).trimmed());
        // An export release always shows the export seal, even when empty. The door seal follows
        // under its own label, so lacre() is not used, though the limit of one character is the
        // same.
        f.campo(QStringLiteral("LACRE      = "), v->lacreExport.value_or(QString()).trimmed());
        if (v->lacrePorta && v->lacrePorta->trimmed().size() > 1)
            f.campo(QStringLiteral("LACRE PROV.= "), v->lacrePorta->trimmed());
        break;
    case 12:
        nome(f, QStringLiteral("CLIENTE    = "), v->armadorSaida);
        nome(f, QStringLiteral("NAVIO      = "), v->navio);
        f.campo(QStringLiteral("VIAGEM     = "), v->viagem.trimmed());
        nome(f, QStringLiteral("PORTO      = "), v->porto);
        if (v->booking)
            f.campo(QStringLiteral("RESERVA    = "), v->booking->trimmed());
        lacre(f, v->lacrePorta, 1);
        break;
    case 13:
        nome(f, QStringLiteral("ARMADOR    = "), v->armadorSaida);
        // No leasing id means no line; an id whose record is not found leaves the bare label.
        if (v->leasId) {
            if (const auto lessor = dados::armadorRecibo(c, v->leasId))
                nome(f, QStringLiteral("LEASING    = "), lessor->nome);
            else
                f.texto(QStringLiteral("LEASING    "));
        }
        nome(f, QStringLiteral("TERMINAL   = "), v->terminal);
        lacre(f, v->lacrePorta, 1);
        break;
    case 14:
        nome(f, QStringLiteral("CLIENTE    = "), v->armadorSaida);
        nome(f, QStringLiteral("PORTO      = "), v->porto);
        nome(f, QStringLiteral("TERMINAL   = "), v->terminal);
        lacre(f, v->lacrePorta, 1);
        break;
    case 15:
        // Here a missing leasing name leaves a blank line, while a missing reservation or booking
        // takes no space.
        if (v->nomeLeasing)
            nome(f, QStringLiteral("LEASING    = "), *v->nomeLeasing);
        else
            f.branco();
        if (v->onHireDoc)
            f.campo(QStringLiteral("N. RESERVA = "), *v->onHireDoc);
        if (v->onHireBooking)
            f.campo(QStringLiteral("BOOKING    = "), *v->onHireBooking);
        if (v->armIdSaida) {
            if (const auto linha = dados::armadorRecibo(c, v->armIdSaida))
                nome(f, QStringLiteral("ARMADOR    = "), linha->nome);
            else
                f.texto(QStringLiteral("ARMADOR    = "));
        }
        // The limit is 2 for on-hire only: a seal of "NA" is left out here but would be printed on
        // the other releases that call lacre().
        lacre(f, v->lacrePorta, 2);
        break;
    case 16:
        nome(f, QStringLiteral("CLIENTE    = "), v->armadorSaida);
        nome(f, QStringLiteral("COMPRADOR  = "), v->cliente);
        if (v->onHireDoc)
            f.campo(QStringLiteral("N. RESERVA = "), *v->onHireDoc);
        lacre(f, v->lacrePorta, 1);
        break;
    default:
        break;
    }

    if (v->solicitacaoServico) {
        f.branco();
        f.campo(QStringLiteral("N.OS       = "), v->solicitacaoServico->trimmed());
        f.branco();
    }
    nome(f, QStringLiteral("TRANSPORT. = "), v->transportadora);
    nome(f, QStringLiteral("MOTORISTA  = "), v->motorista);
    if (v->cpf)
        f.campo(QStringLiteral("CPF        = "), v->cpf->trimmed());
    f.campo(QStringLiteral("PLACA      = "), v->placa.trimmed());
    f.branco();
    const QString observacao = v->observacao.trimmed();
    // A remark of one or two characters, such as "-", counts as none and only the label is
    // printed. A longer one goes below the label, wrapped at 40.
    if (observacao.size() > 2) {
        f.branco();
        f.texto(QStringLiteral("OBSERVACAO = "));
        f.texto(QuebraLinhas(observacao, 40));
    } else {
        f.texto(QStringLiteral("OBSERVACAO = "));
    }
    f.branco();

    // Only export and on-hire releases carry this inspection statement.
    if (atividade == 11 || atividade == 15) {
        for (const char* l : {"ESTE CONTAINER FOI VISTORIADO PELO", "MOTORISTA E/OU REPRESENTANTE DA",
                              "TRANSPORTADORA NAO SENDO CONSTATADA", "NENHUMA IRREGULARIDADE COM O MESMO.",
                              "A MARVESSA NAO SE RESPONSABILIZA", "POR NENHUM TIPO DE PROBLEMA COM A ",
                              "REFERIDA UNIDADE APOS SUA SAIDA DO ", "TERMINAL."})
            f.texto(QString::fromLatin1(l));
    }

    // The blank lines before each rule leave room to sign above the caption.
    f.branco(4);
    f.regra();
    f.centro(QStringLiteral("ASSINATURA/MARVESSA"));
    f.branco(5);
    f.regra();
    f.centro(QStringLiteral("ASSINATURA/MOTORISTA"));
    f.branco(4);

    // Also guards the later uses of deposito, which may only be dereferenced while this is true.
    const bool comQr = deposito && !deposito->enderecoQr.isEmpty();
    if (comQr) {
        const QString cnpj = deposito->cnpj;
        f.qr(textoQr(deposito->enderecoQr, cnpj, container, cnpj));
    }
    // These lines are fed with or without a QR code; only the two caption lines depend on it.
    f.branco(12);
    if (comQr) {
        f.centro(QStringLiteral("Saiba mais sobre QRCODE em"));
        f.centro(paginaDoQr(deposito->enderecoQr));
    }
    f.branco(10);
    // f is finished here, so its document is moved out instead of copied; nothing may use f
    // afterwards.
    return std::move(f.documento());
}

}  // namespace qv::recibos
