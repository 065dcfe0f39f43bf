// The survey authorisation ticket of a receipt pre-registration.

#include "common/Gravacao.h"
#include "common/dados/Configuracao.h"
#include "gate/dados/Recibos.h"
#include "gate/recibos/Composicao.h"
#include "gate/recibos/FolhaRecibo.h"

namespace qv::recibos {

namespace {

// Both texts stay empty for a kind that has no entry in tituloTicket; the ticket tests only titulo
// for that, while movimento is printed after its label even when empty.
struct TituloTicket {
    QString titulo, movimento;
};

// A null type counts as 0, the import return. Type 4 and any other number fall to the default, so
// that ticket has no title line and its MOVIMENTO label stands alone.
TituloTicket tituloTicket(std::optional<int> tipo)
{
    switch (tipo.value_or(0)) {
    case 0: return {QStringLiteral("AUTORIZACAO DE VISTORIA DE IMPORTACAO"), QStringLiteral("DEVOLUCAO DE IMPORTACAO")};
    case 1: return {QStringLiteral("AUTORIZACAO DE VISTORIA DE EXPORTACAO"), QStringLiteral("DEVOLUCAO DE EXPORTACAO")};
    case 2: return {QStringLiteral("AUTORIZACAO DE VISTORIA DE OFFHIRE"), QStringLiteral("DEVOLUCAO DE OFFHIRE")};
    case 3: return {QStringLiteral("AUTORIZACAO DE VISTORIA DE DESCARGA"), QStringLiteral("DESCARGA DE VAZIO")};
    case 5: return {QStringLiteral("AUTORIZACAO DE VISTORIA DE DEVOLUÇÃO LOCAÇÃO"), QStringLiteral("DEVOLUÇÃO DE LOCAÇÃO")};
    default: return {};
    }
}

// A value to fill in by hand when the unit has none: an empty line, the label with blanks, an empty line.
void valorOuEspaco(FolhaRecibo& f, const QString& rotulo, const std::optional<QString>& valor, const QString& espaco)
{
    // Presence alone decides: a stored empty string counts as a value and prints the bare label,
    // without the blanks to write on.
    if (valor) {
        f.campo(rotulo, *valor);
        return;
    }
    f.branco();
    f.campo(rotulo, espaco);
    f.branco();
}

}  // namespace

// The pre-registration is read before the configuration, so an unknown id returns nullopt and the
// refusal below can arise only for a row that exists. Nothing is printed here; the caller gets the
// finished document.
std::optional<impressao::DocumentoTexto> autorizacaoVistoria(db::Connection& c, qint64 precadId)
{
    const auto p = dados::preCadastroTicket(c, precadId);
    if (!p)
        return std::nullopt;
    // The heading is the configuration's nickname, an empty one included; the company's default name
    // when there is no configuration row. A row without a nickname has no heading to print: the ticket
    // is refused before its first line.
    const auto apelido = dados::apelidoEmpresa(c);
    if (apelido && !dados::apelidoGravado(c))
        throw Recusa(QStringLiteral("O apelido da empresa não está cadastrado (Utilitários - Parametrização) !"));
    const QString empresa = apelido.value_or(kEmpresaPadrao);
    const QString container = formataContainer(p->container);
    const TituloTicket t = tituloTicket(p->tipo);
    // The same null-to-0 rule as tituloTicket, so the client, B/L and port lines below agree with
    // the heading.
    const int tipo = p->tipo.value_or(0);

    FolhaRecibo f(QStringLiteral("Autorizacao de vistoria - %1").arg(container));
    f.regra();
    f.fonte(12);
    f.centro(empresa, 44);
    f.fonte(8);
    // The longest title, the one for type 5, has exactly 44 characters and so still fits on one
    // line of this width; a longer one would be split by centro.
    if (!t.titulo.isEmpty())
        f.centro(t.titulo, 44);
    f.regra();
    f.texto(QStringLiteral("DATA       = ") + dataRecibo(p->data) + QStringLiteral(" - HORA = ") + horaRecibo(p->data));
    f.campo(QStringLiteral("MOVIMENTO  = "), t.movimento);
    if (p->agendamento)
        f.campo(QStringLiteral("AGENDAMENTO= "), p->agendamento->trimmed());
    f.campo(QStringLiteral("CONTAINER  = "), container);
    // The code is joined to the label, so the cut after 30 characters counts the name alone. With
    // a four-character code the first line can reach 13 + 4 + 1 + 30 = 48 columns, the full width.
    f.longo(QStringLiteral("TIPO       = ") + p->tipoCodigo.trimmed() + QLatin1Char(' '), p->tipoNome);
    valorOuEspaco(f, QStringLiteral("TARA       = "), p->tara, QStringLiteral("__________"));
    valorOuEspaco(f, QStringLiteral("M.G.W      = "), p->mgw, QStringLiteral("__________"));
    // An invalid date is turned into a null so that valorOuEspaco leaves room for handwriting; a
    // valid one prints as month and year, such as 03/2015.
    valorOuEspaco(f, QStringLiteral("Data Manuf.= "),
                  p->fabricacao.isValid() ? std::optional<QString>(p->fabricacao.toString(QStringLiteral("MM/yyyy"))) : std::nullopt,
                  QStringLiteral("____/_____"));
    f.longo(QStringLiteral("ARMADOR    = ") + p->armadorCodigo.trimmed() + QLatin1Char(' '), p->armadorNome);
    // A font stays in force until the next one is set, and a rule is made of characters, so the
    // size goes back to 8 before the closing rule is printed.
    if (p->offHire) {
        f.regra();
        f.fonte(12);
        f.centro(QStringLiteral("UNIDADE - OFF HIRE"), 40);
        f.fonte(8);
        f.regra();
    }
    f.longo(QStringLiteral("NAVIO      = "), p->navio.value_or(QString()));
    f.campo(QStringLiteral("VIAGEM     = "), p->viagem.trimmed());
    // Type 0 names the importer and type 1 the exporter; the other types print no client line at
    // all.
    if (tipo == 0) {
        f.longo(QStringLiteral("IMPORTADOR = "), p->cliente);
        if (dado(p->bl))
            f.campo(QStringLiteral("B/L        = "), p->bl->trimmed());
    } else if (tipo == 1) {
        f.longo(QStringLiteral("EXPORTADOR = "), p->cliente);
    }
    if (dado(p->marca))
        f.campo(QStringLiteral("MARCA      = "), p->marca->trimmed());
    // The port belongs to the import ticket. The comparison is made on the trimmed text and is
    // case-sensitive; an empty port that is not null still prints its label.
    if (tipo == 0 && p->porto && p->porto->trimmed() != QLatin1String("TBN"))
        f.longo(QStringLiteral("PORTO      = "), *p->porto);
    f.longo(QStringLiteral("DEPOSITO   = "), p->deposito);
    f.branco();
    f.longo(QStringLiteral("TRANSPORT. = "), p->transportadora);
    if (p->motorista)
        f.longo(QStringLiteral("MOTORISTA  = "), *p->motorista);
    if (p->placa)
        f.campo(QStringLiteral("PLACA      = "), p->placa->trimmed());
    f.branco(2);
    f.regra(44);
    f.texto(QStringLiteral("Documento nao e um EIR. Nao e válido com "));
    f.texto(QStringLiteral("comprovante de entrega."));
    f.regra(44);
    f.branco(2);
    f.texto(QStringLiteral("Observacao / Vistoria"));
    for (int i = 0; i < 14; ++i)
        f.regra(44);
    f.branco(2);
    f.texto(QStringLiteral("CONFERENTE = _______________________________"));
    f.branco(10);
    // documento() returns a reference to the sheet's own member, so the move is what avoids
    // copying the whole document. The sheet must not be used after it.
    return std::move(f.documento());
}

}  // namespace qv::recibos
