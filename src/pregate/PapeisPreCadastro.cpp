/*
 * Composes the papers of a release pre-registration (loading tickets, port texts, refusal receipt)
 * and sends them to a printer, a printer port or a report. Each composer reads one
 * TicketPreCadastro row, answers nothing when a required register is missing, and otherwise fills
 * a Folha block by block. The sheet hides the difference between the two output forms, so the
 * blocks can be shared. The printing functions turn a missing paper into an exception, and
 * tentando turns exceptions into a message and a false result. ImprimePreCadastro picks the paper
 * from print mode, moment and unit type.
 */
#include "pregate/PapeisPreCadastro.h"

#include "common/Banco.h"
#include "common/Falha.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/dados/Configuracao.h"
#include "gate/recibos/Recibos.h"
#include "platform/db/DbError.h"
#include "platform/printing/Impressao.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "pregate/dados/TicketsPreCadastro.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <stdexcept>

namespace qv {

namespace {

using dados::TextoOpcional;
using dados::TicketPreCadastro;
using impressao::Controle;

// Width in characters of the rules and the default width for centred lines.
constexpr int kColunas = 48;
// As wide as a label such as "ARMADOR    = " (13 characters), so a value printed under it lines up
// with the value above.
const QString kRotuloVazio(13, QLatin1Char(' '));
// Heading used when no depot nickname can be found.
const QString kEmpresaPadrao = QStringLiteral("KOSTRAL TERMINAL");

const QString kPreCadastroNaoEncontrado = QStringLiteral("Pré-cadastro não encontrado para a solicitação de carregamento !");

// A paper whose pre-registration (or a register it cannot go without) is missing: told as a failure.
class SemPreCadastro : public std::runtime_error {
public:
    // The text is kept as a QString beside what(), so the message shown to the user needs no
    // conversion back from std::string.
    explicit SemPreCadastro(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// ------------------------------------------------------------------------------------- small texts

// The value without the spaces at its ends; empty for null.
QString ap(const TextoOpcional& t)
{
    return t ? aparaEspacos(*t) : QString();
}

// The value without the spaces at its end (as the tickets read their columns); empty for null.
QString apFim(const TextoOpcional& t)
{
    if (!t)
        return {};
    QString s = *t;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// A value made of spaces alone counts as not filled. A true result also means the optional holds a
// value, so callers may dereference it.
bool preenchido(const TextoOpcional& t)
{
    return t && !aparaEspacos(*t).isEmpty();
}

// Centred in `largura` columns; a text longer than the field keeps its last `largura` characters.
QString centrado(const QString& t, int largura)
{
    // With 31 columns, a text of 33 characters loses its first two.
    if (t.size() > largura)
        return t.right(largura);
    return CentralizaTexto(t, largura);
}

// An invalid or missing date prints as nothing, leaving the label alone on its line.
QString data(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString hora(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("HH:mm")) : QString();
}

// Takes a copy on purpose: remove() changes the string in place, and the ticket's own value must
// stay as read.
QString semPontos(QString s)
{
    return s.remove(QLatin1Char('.')).remove(QLatin1Char(','));
}

// ------------------------------------------------------------------------------------- the sheet

// One ticket being composed: for the Windows printer (Courier New bold, rules of underscores, blank
// lines of one space) or for the printer port (rules of dashes, empty blank lines, control characters).
class Folha {
public:
    // The form is fixed when the sheet is created and decides which of the two buffers receives
    // the lines.
    enum class Forma { Impressora, Porta };

    // Both buffers exist in either form, but only the one of the chosen form is written. A
    // composer must therefore return documento() for Impressora and textoPorta() for Porta; the
    // other one is empty.
    Folha(Forma forma, const QString& titulo) : forma_(forma), doc_(titulo) {}

    bool porta() const { return forma_ == Forma::Porta; }

    // Point sizes apply to the Windows printer alone. On the port the call does nothing, so shared
    // blocks may call it freely.
    void fonte(double pontos)
    {
        if (!porta())
            doc_.tamanho(pontos);
    }
    // Printed as it is; each line break inside it ends a line.
    void texto(const QString& t)
    {
        if (porta())
            porta_.linha(t);
        else
            doc_.imprime(t);
    }
    // The control goes out only with a port line; on the Windows printer the text prints without
    // it.
    void texto(Controle c, const QString& t)
    {
        if (porta())
            porta_.linha(c, t);
        else
            doc_.imprime(t);
    }
    void regra() { texto(QString(kColunas, porta() ? QLatin1Char('-') : QLatin1Char('_'))); }
    void branco(int n = 1)
    {
        // The blank line differs by form: an empty line on the port, a line of one space on the
        // Windows printer.
        for (int i = 0; i < n; ++i)
            texto(porta() ? QString() : QStringLiteral(" "));
    }
    // A line of one space in either form.
    void espaco(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            texto(QStringLiteral(" "));
    }
    void centro(const QString& t, int largura = kColunas) { texto(centrado(t, largura)); }
    // The label and the first 30 characters of the trimmed value; a longer value goes on in a line of
    // `continuacao` and its characters 31 to 39.
    void longo(const QString& rotulo, const TextoOpcional& valor, const QString& continuacao = kRotuloVazio)
    {
        // At most 39 characters are printed: a name of 45 gives 30 on the first line, 9 on the
        // second, and the last 6 are dropped. A null value still prints its label.
        const QString v = ap(valor);
        texto(rotulo + v.left(30));
        if (v.size() > 30)
            texto(continuacao + v.mid(30, 9));
    }
    // A free text in lines of 40, as one item: its lines and then one empty line.
    void livre(const QString& t) { texto(QuebraLinhas(t, 40)); }

    // A changeable reference, so that the composer can move the finished document out of the
    // sheet.
    impressao::DocumentoTexto& documento() { return doc_; }
    impressao::TextoPorta& textoPorta() { return porta_; }

private:
    Forma forma_;
    impressao::DocumentoTexto doc_;
    impressao::TextoPorta porta_;
};

// ------------------------------------------------------------------------------------- kinds

bool eh(const TicketPreCadastro& t, const char* tipo)
{
    // Spaces at the end are ignored but not those at the start: "EXP " matches "EXP", " EXP" does
    // not. A null kind matches nothing.
    return t.tipo && apFim(t.tipo) == QLatin1String(tipo);
}

// Only a null kind counts as none. A kind stored as spaces is not null and matches no known kind
// either, so it prints neither a kind line nor a block that depends on the kind.
bool semTipo(const TicketPreCadastro& t)
{
    return !t.tipo;
}

// The kind line of the title; empty for a kind without one.
QString linhaDoTipo(const TicketPreCadastro& t)
{
    // A ticket without a kind carries the export title, yet the bodies test semTipo and EXP
    // separately because their lines differ.
    if (semTipo(t) || eh(t, "EXP"))
        return QStringLiteral("DE EXPORTACAO");
    if (eh(t, "TRA"))
        return QStringLiteral("DE TRANSFERENCIA");
    if (eh(t, "EMB"))
        return QStringLiteral("DE EMBARQUE VAZIO");
    if (eh(t, "VEN"))
        return QStringLiteral("DE VENDA");
    if (eh(t, "OFF"))
        return QStringLiteral("DE OFFHIRE");
    if (eh(t, "ONH"))
        return QStringLiteral("DE ONHIRE");
    return {};
}

// ------------------------------------------------------------------------------------- shared blocks

// Header block of the Windows tickets: a rule, then the depot's nickname at 12 points centred on 31
// ("KOSTRAL TERMINAL" without a depot, its row or a nickname), then back to 8 points.
void blocoCabecalho(db::Connection& c, Folha& f, const TicketPreCadastro& t)
{
    const auto deposito = dados::depositoDoRecibo(c, t.depotId, dados::SentidoRecibo::Saida);
    f.fonte(8);
    f.regra();
    // In a fixed-width font the line stays about as wide as the rest: 31 characters at 12 points
    // take 372 units against 384 for 48 at 8 points.
    f.fonte(12);
    f.centro(deposito && deposito->apelido ? ap(deposito->apelido) : kEmpresaPadrao, 31);
    // The blocks that follow set no size of their own and count on 8 points being restored here.
    f.fonte(8);
}

void linhaData(Folha& f, const TicketPreCadastro& t)
{
    f.texto(QStringLiteral("DATA       = ") + data(t.data) + QStringLiteral(" HORA = ") + hora(t.data));
}

// Title block of the Windows tickets.
void blocoTitulo(Folha& f, const TicketPreCadastro& t)
{
    f.centro(QStringLiteral("SOLICITACAO DE CARREGAMENTO"));
    const QString tipo = linhaDoTipo(t);
    // An unknown kind leaves the line out altogether, without a blank in its place.
    if (!tipo.isEmpty())
        f.centro(tipo);
    f.regra();
    linhaData(f, t);
}

// The observation blocks: a title and the text in lines of 40 between rules. The ticket with reserved
// units opens the booking's block with a blank line too.
void blocosObservacao(Folha& f, const TicketPreCadastro& t, bool brancoAntesDoBooking)
{
    // On the port the title goes out with the spaces typed into it; on the Windows printer it is
    // centred by calculation. Both texts have to be kept in step when the wording changes.
    const auto titulo = [&f](const QString& centro, const QString& literal) {
        if (f.porta())
            f.texto(literal);
        else
            f.centro(centro);
    };
    if (preenchido(t.bkgObs)) {
        if (brancoAntesDoBooking)
            f.branco();
        f.regra();
        titulo(QStringLiteral("OBSERVACAO"), QStringLiteral("               OBSERVACAO   "));
        f.livre(*t.bkgObs);
        f.regra();
    }
    // The loading observation has its own blank line and rules, independent of the booking's:
    // either block can print without the other.
    if (preenchido(t.obs)) {
        f.branco();
        f.regra();
        titulo(QStringLiteral("OBSERVACAO CARREGAMENTO"), QStringLiteral("             OBSERVACAO CARREGAMENTO  "));
        f.livre(*t.obs);
        f.regra();
    }
}

// Truck block. The reefer ticket prints the trailer plate as stored, the dry one without its dots and
// commas.
void blocoCaminhao(Folha& f, const TicketPreCadastro& t, bool carretaComoGravada, const QString& rotuloCpf)
{
    f.longo(QStringLiteral("TRANSPORT. = "), t.transpNome);
    f.texto(QStringLiteral("VEICULO    = ") + ap(t.placa));
    // The test runs on the plate without dots and commas, so a field holding just "." prints no
    // line. A plate stored as "ABC.1234" comes out as "ABC1234" on the dry ticket and unchanged on
    // the reefer one.
    if (t.carreta && !aparaEspacos(semPontos(*t.carreta)).isEmpty())
        f.texto(QStringLiteral("CARRETA    = ") + (carretaComoGravada ? ap(t.carreta) : semPontos(apFim(t.carreta))));
    // A missing driver stays null through the upper-casing, so the label prints with an empty
    // value.
    f.longo(QStringLiteral("MOTORISTA  = "), t.motorista ? TextoOpcional(t.motorista->toUpper()) : std::nullopt);
    f.texto(rotuloCpf + ap(t.cpf).toUpper());
}

// The warning of a shipping line's restriction for the port of discharge, when there is one.
void blocoRestricao(db::Connection& c, Folha& f, const TicketPreCadastro& t, bool reefer)
{
    // The answer has two levels: no outer value means no restriction and nothing is printed; an
    // outer value with a null text still prints the warning heading, only without the text below
    // it.
    const auto restricao = dados::restricaoDoTicket(c, t.armId, t.portoDescarga);
    if (!restricao)
        return;
    const QString tracos(kColunas, QLatin1Char('-'));
    // The reefer form asks for dashes and one-space lines outright, so its warning looks the same
    // on printer and port. The dry form uses the sheet's own rule and blank line.
    if (reefer) {
        f.espaco();
        f.texto(tracos);
    } else {
        f.branco();
        f.regra();
    }
    f.texto(QStringLiteral("   A T E N C A O - CARREGAMENTO COM RESTRICAO   "));
    if (reefer)
        f.texto(tracos);
    else
        f.regra();
    if (*restricao)
        f.livre(**restricao);
    if (reefer)
        f.espaco();
    else
        f.branco();
}

// ------------------------------------------------------------------------------------- the dry ticket

bool tampaAberta(const TicketPreCadastro& t)
{
    // Only the first four characters are compared, so a longer code such as 42UT1 counts as well.
    const QString codigo = ap(t.typeCode).left(4);
    return codigo == QLatin1String("22UT") || codigo == QLatin1String("42UT");
}

// Writes the body after heading and title, always in the order parties, equipment, booking,
// observations, appointment, voyage, seals, signatures and truck. The kind decides which lines
// appear in each block. The layout is a fixed sequence of lines, so adding or removing one moves
// everything below it.
void corpoTicketDry(db::Connection& c, Folha& f, const TicketPreCadastro& t)
{
    // Party block
    if (eh(t, "ONH")) {
        // An on-hire ticket takes its parties and its reservation number from the reservation row.
        // When that row is missing, the party block stays empty and the ticket still prints.
        if (const auto r = dados::reservaDoTicket(c, t.onhireId)) {
            f.longo(QStringLiteral("LEASING    = "), r->leasing);
            f.longo(QStringLiteral("ARMADOR    = "), r->armador);
            f.branco();
            f.texto(QStringLiteral("RESERVA    = ") + aparaEspacos(r->documento));
        }
    } else {
        f.texto(QStringLiteral("ARMADOR    = ") + ap(t.armCode));
        f.longo(kRotuloVazio, t.armNome);
        if (eh(t, "EXP") || eh(t, "VEN") || eh(t, "OFF"))
            f.longo(QStringLiteral("CLIENTE    = "), t.clienteNome);
    }
    // Equipment block
    f.texto(QStringLiteral("TIPO       = ") + ap(t.typeCode));
    f.longo(kRotuloVazio, t.typeNome);
    // The cargo line belongs to export tickets alone and is cut at 30 characters, with no
    // continuation line.
    if (eh(t, "EXP"))
        f.texto(QStringLiteral("Tp.CARGA   = ") + apFim(t.cargNome).left(30));
    f.branco();
    f.texto(QStringLiteral("CONTAINER  = _______________________________"));
    f.branco();
    // A line to be filled in by hand, for export only.
    if (eh(t, "EXP")) {
        f.branco();
        f.texto(QStringLiteral("M.G.W.     = __________"));
    }
    // Booking line
    if (!semTipo(t) && !eh(t, "ONH")) {
        // Not reached for ONH, whose reservation number is already in the party block, nor for a
        // ticket without a kind.
        f.branco();
        f.texto(QStringLiteral("RESERVA    = ") + ap(t.bkgNumero));
    }
    blocosObservacao(f, t, false);
    // Appointment line
    if (t.agNumero) {
        f.branco();
        f.texto(QStringLiteral("AGENDAMENTO= ") + ap(t.agNumero));
    }
    // Voyage block
    const auto terminal = [&] {
        // Unlike the other long lines, terminal and place are left out when null, label included.
        if (t.termNome)
            f.longo(QStringLiteral("TERMINAL   = "), t.termNome);
    };
    const auto local = [&] {
        if (t.portNome)
            f.longo(QStringLiteral("LOCAL      = "), t.portNome);
    };
    // Export and kindless tickets share the ship, voyage, weight and cargo lines. A sale or
    // on-hire ticket matches no branch here and has no voyage block.
    if (eh(t, "EXP") || semTipo(t)) {
        f.longo(QStringLiteral("NAVIO      = "), t.navNome);
        f.texto(QStringLiteral("VIAGEM     = ") + ap(t.viagem).left(8));
        QString mgw = QStringLiteral("MGW        = ") + ap(t.payload);
        // A null value adds no suffix; "T" adds the tested one and any other value the second one.
        if (t.testado)
            mgw += *t.testado == QLatin1String("T") ? QStringLiteral(" - TESTADO ") : QStringLiteral(" - NORNAL ");
        f.texto(mgw);
        // The export ticket cuts the cargo name at 30 characters, the kindless ticket prints it
        // whole.
        f.texto(QStringLiteral("CARGA      = ") + (eh(t, "EXP") ? ap(t.cargNome).left(30) : ap(t.cargNome)));
    } else if (eh(t, "EMB")) {
        f.longo(QStringLiteral("NAVIO      = "), t.navNome);
        f.texto(QStringLiteral("VIAGEM     = ") + ap(t.viagem).left(8));
        local();
        terminal();
    } else if (eh(t, "OFF")) {
        terminal();
    } else if (eh(t, "TRA")) {
        local();
        terminal();
        f.branco(2);
    }
    // Seal block
    if (eh(t, "EXP") || semTipo(t)) {
        // Seal lines are written by hand, hence the blank lines round them. Export leaves three
        // before the first, a kindless ticket two.
        f.branco(eh(t, "EXP") ? 3 : 2);
        f.texto(QStringLiteral("LACRE/EXPORTACAO      = ____________________"));
        f.branco(2);
        // These types get two more lines, one for the exporter's tarpaulin seal and one for the
        // terminal's.
        if (tampaAberta(t)) {
            f.texto(QStringLiteral("LACRE/LONA/EXPORTADOR = ____________________"));
            f.branco(2);
            f.texto(QStringLiteral("LACRE/LONA/TERMINAL  = _____________________"));
            f.branco(2);
        }
    }
    // The dry ticket looks for a restriction on export only; the reefer body asks for it whatever
    // the kind.
    if (eh(t, "EXP"))
        blocoRestricao(c, f, t, false);
    // Signature block
    f.texto(QStringLiteral("LACRE/TERMINAL       = _____________________"));
    f.branco(2);
    f.texto(QStringLiteral("CONFERENTE = _______________________________"));
    f.branco(3);
    blocoCaminhao(f, t, false, QStringLiteral("CPF       = "));
    // Feed lines
    f.branco(9);
}

// ------------------------------------------------------------------------------------- the reefer ticket

void cabecalhoPorta(db::Connection& c, Folha& f, const TicketPreCadastro& t)
{
    // Heading of the port ticket, which replaces both blocoCabecalho and blocoTitulo: each line
    // carries its own leading spaces and printer control instead of a point size.
    f.texto(Controle::Normal, QString(kColunas, QLatin1Char('-')));
    QString titulo;
    // The three fallbacks print the same name and differ only in their leading spaces. A nickname
    // that exists is printed as stored, after six spaces.
    if (!t.depotId) {
        titulo = QStringLiteral("                KOSTRAL TERMINAL ");
    } else {
        const auto deposito = dados::depositoDoRecibo(c, t.depotId, dados::SentidoRecibo::Saida);
        if (!deposito)
            titulo = QStringLiteral("                 KOSTRAL TERMINAL ");
        else if (!deposito->apelido)
            titulo = QStringLiteral("             KOSTRAL TERMINAL ");
        else
            titulo = QStringLiteral("      ") + *deposito->apelido;
    }
    // The single line here sent in double width; the text lines that follow ask for Normal again.
    f.texto(Controle::DuplaLargura, titulo);
    f.texto(Controle::Normal, QStringLiteral("          SOLICITACAO DE CARREGAMENTO"));
    QString tipo;
    if (semTipo(t) || eh(t, "EXP"))
        tipo = QStringLiteral("               DE EXPORTACAO      ");
    else if (eh(t, "TRA"))
        tipo = QStringLiteral("               DE TRANSFERENCIA   ");
    else if (eh(t, "EMB"))
        tipo = QStringLiteral("              DE EMBARQUE VAZIO  ");
    else if (eh(t, "VEN"))
        tipo = QStringLiteral("                  DE VENDA     ");
    else if (eh(t, "OFF"))
        tipo = QStringLiteral("                 DE OFFHIRE   ");
    // ONH and unknown kinds have no text in this form, so the rule follows the title directly.
    if (!tipo.isEmpty())
        f.texto(Controle::Normal, tipo);
    f.regra();
    linhaData(f, t);
}

// Serves both the Windows ticket and the port ticket. The heading must already be written, and the
// two places that test porta() near the end choose what follows the signature.
void corpoTicketReefer(db::Connection& c, Folha& f, const TicketPreCadastro& t)
{
    // Party block
    f.texto(QStringLiteral("ARMADOR    = ") + ap(t.armCode));
    f.longo(kRotuloVazio, t.armNome);
    // Here a ticket without a kind shows the client too, which the dry body does not do.
    if (semTipo(t) || eh(t, "EXP") || eh(t, "VEN") || eh(t, "OFF"))
        f.longo(QStringLiteral("CLIENTE    = "), t.clienteNome);
    // Equipment block
    f.texto(QStringLiteral("TIPO       = ") + ap(t.typeCode));
    f.longo(kRotuloVazio, t.typeNome);
    if (eh(t, "EXP"))
        f.longo(QStringLiteral("Tp.CARGA   = "), t.cargNome);
    f.branco();
    f.texto(QStringLiteral("CONTAINER  = _______________________________"));
    f.branco();
    // Booking line
    f.texto(QStringLiteral("RESERVA    = ") + ap(t.bkgNumero));
    // The flag asks for one more blank line before the booking's observations.
    blocosObservacao(f, t, true);
    if (t.agNumero)
        f.texto(QStringLiteral("AGENDAMENTO= ") + ap(t.agNumero));

    // Voyage block
    const auto navio = [&] {
        f.longo(QStringLiteral("NAVIO      = "), t.navNome);
        f.texto(QStringLiteral("VIAGEM     = ") + ap(t.viagem).left(8));
    };
    // The cargo comes from the pre-registration's own `carga` field, not from the cargo type name
    // shown above, and is skipped when null.
    const auto cargaEPeso = [&] {
        f.texto(QStringLiteral("MGW        = ") + ap(t.payload));
        if (t.carga)
            f.longo(QStringLiteral("CARGA      = "), t.carga);
    };
    // Puts two blank lines before each entry and two after the last, as room for handwriting. Five
    // entries thus take 17 lines: 5 times 3, plus 2.
    const auto preencher = [&](std::initializer_list<const char*> linhas) {
        for (const char* l : linhas) {
            f.branco(2);
            f.texto(QString::fromLatin1(l));
        }
        f.branco(2);
    };
    const char* pti = "Dt. PTI OK = ____/____/________";
    const char* pino = "PINO GUIA  = __________________";
    const char* maq = "MAQ.LACRE  = _______________________________";
    const char* cntr = "CNTR/LACRE = _______________________________";
    const char* term = "LACRE/TERM = _______________________________";
    const char* vent = "LACRE VENT.= _______________________________";
    // Settings without a value are left out rather than printed empty. The probe line appears only
    // for "S".
    const auto reefer = [&] {
        if (preenchido(t.temperatura))
            f.texto(QStringLiteral("SET POINT  = ") + ap(t.temperatura));
        if (preenchido(t.ventilacao))
            f.texto(QStringLiteral("VENTILACAO = ") + ap(t.ventilacao));
        if (preenchido(t.umidade))
            f.texto(QStringLiteral("HMC        = ") + ap(t.umidade));
        if (ap(t.probe) == QLatin1String("S"))
            f.texto(QStringLiteral("PROBE      = (SIM)"));
    };
    // Prints nothing unless the field is "S". The parameter chooses between one plain oil line and
    // the pair of requested and supplied oil.
    const auto genset = [&](bool oleoSolicitado) {
        if (ap(t.genset) != QLatin1String("S"))
            return;
        f.branco();
        f.texto(QStringLiteral("GENSET     = _______________________________"));
        f.branco();
        if (oleoSolicitado) {
            // The requested amount is printed only when the appointment gives one; the line for
            // the supplied amount prints in either case.
            if (t.agOleo) {
                f.texto(QStringLiteral("OLEO SOLIC.= ") + *t.agOleo + QStringLiteral(" Lts "));
                f.branco();
            }
            f.texto(QStringLiteral("OLEO ABAST.= _______________________________"));
        } else {
            f.texto(QStringLiteral("OLEO       = _______________________________"));
        }
        f.branco();
        f.texto(QStringLiteral("HORIMETRO  = _______________________________"));
        f.branco(2);
        f.texto(QStringLiteral("O GEN SET encontra-se devidamente acoplado e "));
        f.texto(QStringLiteral("fixado com 02(dois) parafusos e em perfeitas "));
        f.texto(QStringLiteral("condicoes de uso e transportes. Unidade "));
        f.texto(QStringLiteral("entregue com estrutura, maquinario e limpeza "));
        f.texto(QStringLiteral("em condicoes de carregamento"));
    };
    // Both labels print even when their values are null, so the lines keep their place on the
    // paper.
    const auto lugar = [&] {
        f.longo(QStringLiteral("LOCAL      = "), t.portNome);
        f.longo(QStringLiteral("TERMINAL   = "), t.termNome);
    };
    // The kind selects the sequence. A kindless ticket has the machinery seal line, an export one
    // the ventilation seal instead. VEN and ONH match no branch and go straight on to the
    // restriction.
    if (semTipo(t)) {
        navio();
        cargaEPeso();
        preencher({pti, pino, maq, cntr, term});
        reefer();
        genset(false);
    } else if (eh(t, "EXP")) {
        navio();
        cargaEPeso();
        preencher({pti, pino, cntr, term, vent});
        reefer();
        genset(true);
    } else if (eh(t, "EMB")) {
        navio();
        preencher({term});
        lugar();
        f.branco(2);
    } else if (eh(t, "OFF")) {
        f.longo(QStringLiteral("TERMINAL   = "), t.termNome);
        f.branco(2);
    } else if (eh(t, "TRA")) {
        preencher({term});
        lugar();
        preencher({term, vent});
    }

    blocoRestricao(c, f, t, true);

    // Reserved units
    if (!t.naoImprime) {
        // A missing booking id becomes 0 for the query. The title is written only when units come
        // back, so it never stands alone.
        const auto unidades = dados::unidadesReservadas(c, t.bkgId.value_or(0));
        if (!unidades.isEmpty()) {
            f.texto(QStringLiteral("CONTAINERS = RESERVADOS"));
            for (const auto& u : unidades)
                f.texto(u.numero + QStringLiteral(" - ") + u.tipo);
        }
    }
    // Signature block
    f.branco(2);
    f.texto(QStringLiteral("CONFERENTE = _______________________________"));
    // The port ticket carries the driver's declaration at this point, the Windows one just space
    // for the signature.
    if (f.porta()) {
        f.branco(2);
        f.texto(QStringLiteral("OBS. Declaro que recebi a unidade com o lacre "));
        f.texto(QStringLiteral("devidamente colocado "));
        f.branco(2);
    } else {
        f.branco(3);
    }
    // Passes true so that the trailer plate is printed as stored, dots included.
    blocoCaminhao(f, t, true, QStringLiteral("CPF        = "));
    // The port ticket ends here with its paper feed; the checklist below belongs to the Windows
    // ticket alone.
    if (f.porta()) {
        f.branco(11);
        return;
    }
    // Checklist block
    f.branco(4);
    f.regra();
    f.texto(QStringLiteral("        CheckList de Liberação de Unidades"));
    f.regra();
    f.branco();
    // Each entry pairs a line with the number of blank lines after it, the last ones getting more
    // room for writing.
    const std::pair<const char*, int> itens[] = {
        {"Setpoint            :___________________________", 1}, {"Cabo e Plug         :___________________________", 1},
        {"Lacre CB            :___________________________", 1}, {"Lacre Porta         :___________________________", 1},
        {"Aparencia Geral     :___________________________", 1}, {"Funcionamento       :___________________________", 1},
        {"AQABA(ver sensores) :___________________________", 1}, {"Data do PTI         :___________________________", 2},
        {"Tecnico Responsavel :___________________________", 3},
    };
    for (const auto& [linha, brancos] : itens) {
        // fromLatin1 turns each byte into one character, so these entries must stay plain ASCII:
        // an accented letter in a UTF-8 source would print as two.
        f.texto(QString::fromLatin1(linha));
        f.branco(brancos);
    }
}

// The reefer ticket is refused as a whole when one of these eight registers is missing, while the
// dry ticket requires just the container type and the carrier.
bool temTudoDoReefer(const TicketPreCadastro& t)
{
    return t.booking && t.navio && t.porto && t.cliente && t.armador && t.cargaTipo && t.tipoCntr && t.transportadora;
}

// ------------------------------------------------------------------------------------- the port texts

const QString kTituloPorta = QString(14, QLatin1Char(' ')) + QStringLiteral("         SOLICITACAO DE CARREGAMENTO          ");

// The port texts ask for less than the reefer ticket: shipping line, cargo type and carrier may be
// missing.
bool temTudoDoTexto(const TicketPreCadastro& t)
{
    return t.booking && t.navio && t.porto && t.cliente && t.tipoCntr;
}

// Lines 2 to 9 of the texts, up to the ship (the reefer text adds its settings and machinery seals).
void inicioTexto(Folha& f, const TicketPreCadastro& t, bool reefer)
{
    const QString b = QStringLiteral(" ");
    f.texto(kTituloPorta);
    f.texto(QStringLiteral(" DATA      = ") + data(t.data) + QStringLiteral(" HORA = ") + hora(t.data));
    // The reefer text takes the type name with its trailing spaces, the dry one without them; both
    // are cut at 20 characters.
    const QString tipoNome = reefer ? t.typeNome.value_or(QString()) : apFim(t.typeNome);
    // The client is filled up or cut to exactly 25 characters so that TIPO begins in the same
    // column: "ABC" gets 22 spaces.
    f.texto(QStringLiteral(" CLIENTE   = ") + (ap(t.clienteNome) + QString(25, QLatin1Char(' '))).left(25) + QStringLiteral("  TIPO = ") +
            tipoNome.left(20));
    f.texto(QStringLiteral(" CONTAINER = ______________________     RESERVA = ") + ap(t.bkgNumero));
    f.texto(QStringLiteral(" PAYLOAD   = ") + ap(t.payload));
    if (reefer)
        f.texto(QStringLiteral(" MAQUINARIO / LACRE No = ______________ CONTAINER / LACRE No = ______________"));
    else
        f.texto(QStringLiteral(" CONTAINER / LACRE No = ______________"));
    f.texto(QStringLiteral(" CARGA = ") + ap(t.carga));
    // Where the reefer text has its settings, the dry text has a line of one space, which keeps
    // the ship on the ninth line in both.
    if (reefer)
        f.texto(QStringLiteral(" TEMPERATURA = ") + ap(t.temperatura) + QStringLiteral("    VENTILACAO = ") + ap(t.ventilacao) +
                QStringLiteral("    HMC = ") + ap(t.umidade));
    else
        f.espaco();
    f.texto(QStringLiteral(" NAVIO = ") + ap(t.navNome).left(25) + QStringLiteral("    VIAGEM = ") + ap(t.viagem).left(8));
}

void linhasMotorista(Folha& f, const TicketPreCadastro& t)
{
    // Upper-casing comes before the cut, and the name has no continuation line: characters after
    // the 25th are lost.
    f.texto(QStringLiteral(" VEICULO = ") + ap(t.placa) + QStringLiteral("   MOTORISTA / NOME = ") + ap(t.motorista).toUpper().left(25));
    f.texto(QString(21, QLatin1Char(' ')) + QStringLiteral("MOTORISTA / RG   = ") + ap(t.cpf).toUpper());
}

// ------------------------------------------------------------------------------------- printing

// The paper's failure, told as every gate document's: which paper, why, and whether the save is stored.
void conta(const std::exception& e, const QString& documento, MomentoImpressao momento)
{
    // A missing pre-registration has a complete message of its own, shown without the document
    // name or the moment.
    if (const auto* s = dynamic_cast<const SemPreCadastro*>(&e)) {
        erro(s->mensagem);
        return;
    }
    if (const auto* i = dynamic_cast<const impressao::ErroImpressao*>(&e)) {
        avisaImpressaoNaoFeita(documento, i->descricao, momento);
        return;
    }
    // The engine's or the database's number means nothing to the clerk and glued to the description
    // made it unreadable: it goes to the program's log, the message says why in words.
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    const auto* f = dynamic_cast<const Falha*>(&e);
    // A database number is preferred, then that of a Falha; an exception with neither gives -1 and
    // is not logged. The user gets the message below in both cases.
    if (const int numero = d ? d->numero() : f ? f->numero : -1; numero >= 0)
        qWarning("Falha ao imprimir %s: %d %s", qUtf8Printable(documento), numero, qUtf8Printable(descricaoDaFalha(e)));
    avisaImpressaoNaoFeita(documento, descricaoDaFalha(e), momento);
}

// The configured printer (SelecionaImpressora), for a job of `copias` copies, each a job of its own.
void imprimeNaImpressora(const impressao::DocumentoTexto& d, int copias = 1)
{
    // Has to come before impressoraAtual(), which the next line reads as the destination.
    SelecionaImpressora();
    impressao::imprime(d, impressao::Destino{impressao::impressoraAtual(), {}}, copias);
}

// Runs `f` and tells what fails; true when nothing did.
template <typename F>
bool tentando(F&& f, MomentoImpressao momento = MomentoImpressao::AposGravar, const QString& documento = kDocumentoTicketPreCadastro)
{
    // Catches what derives from std::exception, reports it through conta and answers false;
    // anything else passes on to the caller. The defaults describe the usual case, the loading
    // ticket printed after a save.
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        conta(e, documento, momento);
        return false;
    }
}

// The dry ticket, `copias` times.
void ticketDryNaImpressora(qint64 precadId, int copias)
{
    // Zero copies means do not print: it returns before the database is read, and the caller takes
    // that as success.
    if (copias <= 0)
        return;
    const auto d = papeis::ticketDry(banco(), precadId);
    if (!d)
        throw SemPreCadastro(kPreCadastroNaoEncontrado);
    imprimeNaImpressora(*d, copias);
}

// A report of the pre-registration on the printer, on the program's own connection. Without a report
// (empty) the control is left with no file, and its run fails.
void relatorioNaImpressora(const QString& relatorio, qint64 precadId, QWidget* pai)
{
    // The control is obtained by reference and configured in steps, so it is restarted first;
    // otherwise settings of an earlier report could carry over into this one.
    report::ControleRelatorio& r = report::CSTRELATORIO();
    r.reinicia();
    if (!relatorio.isEmpty())
        r.defineArquivo(report::caminhoRelatorio(relatorio));
    r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
    // The selection text is constant and the id travels as a parameter, so both must use the same
    // name, PreCadastro.
    r.defineSelecao(QStringLiteral("{PRECADASTRO.PRECAD_ID} = {?PreCadastro}"));
    r.defineParametro(QStringLiteral("PreCadastro"), precadId);
    r.defineDestino(report::ControleRelatorio::Destino::Impressora);
    r.executa(pai);
}

}  // namespace

// ------------------------------------------------------------------------------------- composition

namespace papeis {

// Answers nothing when the row, its container type or its carrier is missing; the other registers
// may be absent and their values then print empty.
std::optional<impressao::DocumentoTexto> ticketDry(db::Connection& c, qint64 precadId)
{
    const auto t = dados::ticketPreCadastro(c, precadId);
    if (!t || !t->tipoCntr || !t->transportadora)
        return std::nullopt;
    Folha f(Folha::Forma::Impressora, QStringLiteral("Solicitacao de carregamento %1").arg(precadId));
    blocoCabecalho(c, f, *t);
    blocoTitulo(f, *t);
    corpoTicketDry(c, f, *t);
    // documento() returns a reference, so without the move the whole document would be copied. The
    // sheet is not used again afterwards.
    return std::move(f.documento());
}

std::optional<impressao::DocumentoTexto> ticketReefer(db::Connection& c, qint64 precadId)
{
    const auto t = dados::ticketPreCadastro(c, precadId);
    if (!t || !temTudoDoReefer(*t))
        return std::nullopt;
    Folha f(Folha::Forma::Impressora, QStringLiteral("Solicitacao de carregamento %1").arg(precadId));
    blocoCabecalho(c, f, *t);
    blocoTitulo(f, *t);
    corpoTicketReefer(c, f, *t);
    return std::move(f.documento());
}

// Same data check and same body as ticketReefer, but on a port sheet with the port heading, so a
// change to the shared body shows on both papers.
std::optional<impressao::TextoPorta> ticketReeferPorta(db::Connection& c, qint64 precadId)
{
    const auto t = dados::ticketPreCadastro(c, precadId);
    if (!t || !temTudoDoReefer(*t))
        return std::nullopt;
    // The title names a Windows document only; on a port sheet it has no use and stays empty.
    Folha f(Folha::Forma::Porta, {});
    cabecalhoPorta(c, f, *t);
    corpoTicketReefer(c, f, *t);
    return std::move(f.textoPorta());
}

// The reefer text is laid out as a fixed number of lines. Sections that do not apply are partly
// replaced by blank lines, so that what follows stays in place on the paper.
std::optional<impressao::TextoPorta> textoReefer(db::Connection& c, qint64 precadId)
{
    const auto t = dados::ticketPreCadastro(c, precadId);
    if (!t || !temTudoDoTexto(*t))
        return std::nullopt;
    Folha f(Folha::Forma::Porta, {});
    inicioTexto(f, *t, true);
    // Both answers are printed with one marked: anything but "S", null included, marks NAO. A type
    // other than "R" has no probe line at all.
    if (t->typeTipo && *t->typeTipo == QLatin1String("R"))
        f.texto(ap(t->probe) == QLatin1String("S") ? QStringLiteral(" PROBE = SIM(X) NAO( )") : QStringLiteral(" PROBE = SIM( ) NAO(X)"));
    // Three cases: "S" prints twelve lines for the generator; another stored value prints twelve
    // lines of one space, so the declaration below stays at the same height; null prints nothing
    // and the rest moves up.
    if (ap(t->genset) == QLatin1String("S")) {
        const QString lacres = QStringLiteral("LACRE 01 = _______________   LACRE 02  = _______________");
        f.texto(QStringLiteral(" GENSET = ____________ NIVEL DO OLEO = ___________ HORIMETRO = ____________"));
        f.espaco();
        f.texto(QStringLiteral(" LACRE TANQUE 01 - ") + lacres);
        f.espaco();
        f.texto(QStringLiteral(" LACRE TANQUE 02 - ") + lacres);
        f.espaco();
        f.texto(QStringLiteral(" MANOMETRO 01    - ") + lacres);
        f.espaco();
        f.texto(QStringLiteral(" MANOMETRO 02    - ") + lacres);
        f.texto(QStringLiteral(" O GEN SET encontra-se devidamente acoplado e fixado com 02(dois) parafusos e "));
        f.texto(QStringLiteral(" em perfeitas condicoes de uso e transportes. Unidade entregue com estrutura, "));
        f.texto(QStringLiteral(" maquinario e limpeza em condicoes de carregamento"));
    } else if (t->genset) {
        f.espaco(12);
    }
    f.texto(QStringLiteral(" OBS. Declaro que recebi a unidade com o sticker devidamente colado e suas "));
    f.texto(QStringLiteral("      anotacoes de temperatura/humidade/ventilacao e lacre legiveis e de acordo."));
    f.espaco();
    linhasMotorista(f, *t);
    f.espaco();
    const QString margem(16, QLatin1Char(' '));
    f.texto(margem + QStringLiteral(" CONTROLISTA    - _______________________ / "));
    f.texto(margem + QStringLiteral(" OPERADOR       - _______________________ / MAQUINA - ___________ "));
    f.texto(margem + QStringLiteral(" REEFER RELEASE - _______________________"));
    f.espaco(2);
    return std::move(f.textoPorta());
}

std::optional<impressao::TextoPorta> textoDry(db::Connection& c, qint64 precadId)
{
    const auto t = dados::ticketPreCadastro(c, precadId);
    if (!t || !temTudoDoTexto(*t))
        return std::nullopt;
    Folha f(Folha::Forma::Porta, {});
    inicioTexto(f, *t, false);
    f.espaco(13);
    f.texto(QStringLiteral(" OBS. Declaro que recebi a unidade com o lacre devidamente colado "));
    f.espaco(2);
    linhasMotorista(f, *t);
    f.espaco();
    const QString margem(16, QLatin1Char(' '));
    f.texto(margem + QStringLiteral(" CONTROLISTA - ______________________ / "));
    f.texto(margem + QStringLiteral(" OPERADOR    - ______________________ / MAQUINA - ___________ "));
    f.espaco(10);
    return std::move(f.textoPorta());
}

// Builds one copy of the refusal receipt; `via` is just the number printed at its foot, so several
// copies need several calls. It requires six registers, and a missing ship, port or client does
// not stop it.
std::optional<impressao::DocumentoTexto> recusa(db::Connection& c, qint64 precadId, int via, const QString& emissor)
{
    const auto t = dados::ticketPreCadastro(c, precadId);
    if (!t || !t->booking || !t->tipoCntr || !t->transportadora || !t->armador || !t->cargaTipo)
        return std::nullopt;
    Folha f(Folha::Forma::Impressora, QStringLiteral("Comprovante de recusa %1").arg(precadId));
    // A missing value leaves a blank line, so the depot heading keeps its height.
    const auto linhaOuBranco = [&f](const TextoOpcional& v) {
        if (v)
            f.centro(aparaEspacos(*v));
        else
            f.branco();
    };
    // Heading
    if (const auto deposito = dados::depositoDoRecibo(c, t->depotId, dados::SentidoRecibo::Saida)) {
        // The heading prints only when the depot's row is found; there is no fallback heading, and
        // the receipt then begins with the rule of its title.
        f.regra();
        f.fonte(12);
        f.centro(deposito->apelido ? aparaEspacos(*deposito->apelido) : kEmpresaPadrao, 31);
        f.fonte(8);
        linhaOuBranco(deposito->endereco);
        linhaOuBranco(deposito->cidade);
        // Underscores are taken out of the stored telephone text; a null stays null and gives a
        // blank line.
        linhaOuBranco(deposito->telefones ? TextoOpcional(QString(*deposito->telefones).remove(QLatin1Char('_'))) : std::nullopt);
    }
    // Title
    f.regra();
    f.fonte(12);
    f.centro(QStringLiteral("COMPROVANTE DE RECUSA"), 31);
    f.fonte(8);
    // The number always has seven digits: 123 prints as 0000123, and of 12345678 only the last
    // seven remain, 2345678.
    f.texto(QStringLiteral("E.I.R. No(") + (QStringLiteral("0000000") + QString::number(t->id)).right(7) + QStringLiteral(") "));
    f.texto(QStringLiteral("DATA = ") + data(t->data) + QStringLiteral(" - HORA = ") + hora(t->data));
    f.texto(QStringLiteral("EMISSOR    = ") + aparaEspacos(emissor.toUpper()));
    f.regra();
    // Movement
    QString movimento;
    if (eh(*t, "EXP"))
        movimento = QStringLiteral("Liberacao Exportacao");
    else if (eh(*t, "TRA"))
        movimento = QStringLiteral("Liberacao Transferencia");
    else if (eh(*t, "EMB"))
        movimento = QStringLiteral("Embarque Vazio");
    else if (eh(*t, "VEN"))
        movimento = QStringLiteral("Liberacao Venda");
    else if (eh(*t, "OFF"))
        movimento = QStringLiteral("Liberacao OffHire");
    // Same width as the labels but ending in the equals sign; it serves as label of the type name
    // and as label of continuation lines.
    const QString doisCampos = QStringLiteral("           = ");
    // The longest text, RECUSA LIBERACAO TRANSFERENCIA, fills the 30 characters exactly. A kind
    // without a text prints RECUSA alone, as the trim removes the space after it.
    f.texto(QStringLiteral("MOVIMENTO  = ") + aparaEspacos(QStringLiteral("RECUSA ") + movimento.toUpper()).left(30));
    f.longo(QStringLiteral("ARMADOR    = "), t->armNome);
    const bool exportacao = eh(*t, "EXP"), embarque = eh(*t, "EMB");
    if (exportacao || embarque) {
        f.texto(QStringLiteral("BOOKING    = ") + ap(t->bkgNumero));
        if (exportacao && t->clienteNome)
            f.longo(QStringLiteral("EXPORTADOR = "), t->clienteNome);
    }
    f.texto(QStringLiteral("TIPO       = ") + ap(t->typeCode));
    f.longo(doisCampos, t->typeNome, doisCampos);
    if (exportacao || embarque) {
        f.longo(QStringLiteral("NAVIO      = "), t->navNome);
        f.texto(QStringLiteral("VIAGEM     = ") + ap(t->viagem));
        // A port named TBN is treated like a missing one, and the line is left out.
        if (t->portNome && ap(t->portNome) != QLatin1String("TBN"))
            f.longo(QStringLiteral("PORTO      = "), t->portNome);
    } else if (eh(*t, "TRA") || eh(*t, "VEN") || eh(*t, "OFF")) {
        f.longo(QStringLiteral("TERMINAL   = "), t->termNome);
    }
    // Reason
    if (ap(t->recusaMotivo).size() > 2) {
        // Reached only when the trimmed reason has more than two characters, so a field holding
        // "-" or ".." prints no reason block.
        f.branco();
        f.texto(QStringLiteral("Motivo = "));
        f.texto(QuebraLinhas(*t->recusaMotivo, kColunas));
        f.branco();
    }
    f.branco();
    // Truck
    f.longo(QStringLiteral("TRANSPORT. = "), t->transpNome);
    // Driver and document are left out when null, while the plate line always prints, with or
    // without a value.
    if (t->motorista)
        f.longo(QStringLiteral("MOTORISTA  = "), t->motorista, doisCampos);
    if (t->cpf)
        f.texto(QStringLiteral("CPF        = ") + ap(t->cpf));
    f.texto(QStringLiteral("PLACA      = ") + ap(t->placa));
    // The toll line is omitted only when the carrier's field is exactly "S"; null or any other
    // value prints it.
    if (!t->transpParc || *t->transpParc != QLatin1String("S"))
        f.texto(QStringLiteral("PEDAGIO COB= 1 CREDITO"));
    // Signatures and copy
    f.branco(3);
    f.regra();
    f.centro(QStringLiteral("ASSINATURA/KOSTRAL TERMINAIS"), 40);
    f.branco(4);
    f.regra();
    f.centro(QStringLiteral("ASSINATURA/MOTORISTA"), 40);
    f.branco();
    f.centro(QString::number(via) + QStringLiteral("o. VIA"), 40);
    f.branco(10);
    return std::move(f.documento());
}

}  // namespace papeis

// ------------------------------------------------------------------------------------- printing one paper

bool imp_dry_tick(qint64 precadId, MomentoImpressao momento)
{
    // Prints one copy. The moment changes only how a failure is worded, not what is printed.
    return tentando([&] { ticketDryNaImpressora(precadId, 1); }, momento);
}

// The first parameter is not read: this text always goes to the port, whatever printer type is
// passed.
bool imp_reefer(const QString&, qint64 precadId)
{
    return tentando([&] {
        const auto t = papeis::textoReefer(banco(), precadId);
        if (!t)
            throw SemPreCadastro(kPreCadastroNaoEncontrado);
        impressao::imprimePorta(kPortaTicket, *t);
    });
}

// "M" writes the dry text to the port and "L" runs the INTERCAMBIO report with the truck data
// typed on screen. Any other type prints nothing and answers false without a message.
bool imp_dry(const QString& type_printer, qint64 precadId, const CaminhaoDaTela& caminhao)
{
    if (type_printer == QLatin1String("M")) {
        return tentando([&] {
            const auto t = papeis::textoDry(banco(), precadId);
            if (!t)
                throw SemPreCadastro(kPreCadastroNaoEncontrado);
            impressao::imprimePorta(kPortaTicket, *t);
        });
    }
    if (type_printer == QLatin1String("L")) {
        return tentando([&] {
            report::ControleRelatorio& r = report::CSTRELATORIO();
            // Restarted before anything is set, for the same reason as in relatorioNaImpressora.
            r.reinicia();
            r.defineDestino(report::ControleRelatorio::Destino::Impressora);
            r.defineArquivo(report::caminhoRelatorio(QStringLiteral("INTERCAMBIO")));
            r.defineSelecao(QStringLiteral("{PRECADASTRO.PRECAD_ID} = {?PreCadastro}"));
            r.defineParametro(QStringLiteral("PreCadastro"), precadId);
            r.defineTituloJanela(QStringLiteral("Recibo de Intermcambio"));
            // What the clerk typed goes in as values of the report's formulas, never as formula text.
            r.defineValorFormula(QStringLiteral("PLACA"), aparaEspacos(caminhao.placa));
            r.defineValorFormula(QStringLiteral("NOME"), aparaEspacos(caminhao.motorista));
            r.defineValorFormula(QStringLiteral("RG"), aparaEspacos(caminhao.cpf));
            r.executa();
        });
    }
    return false;
}

bool imp_reefer_tick(qint64 precadId)
{
    return tentando([&] {
        // The session's print mode decides the paper: "M" gives the port ticket, any other value
        // the Windows ticket, which has the checklist as well.
        if (sessao().ModoImpressao == QLatin1String("M")) {
            const auto t = papeis::ticketReeferPorta(banco(), precadId);
            if (!t)
                throw SemPreCadastro(kPreCadastroNaoEncontrado);
            impressao::imprimePorta(kPortaTicket, *t);
            return;
        }
        const auto d = papeis::ticketReefer(banco(), precadId);
        if (!d)
            throw SemPreCadastro(kPreCadastroNaoEncontrado);
        imprimeNaImpressora(*d);
    });
}

bool Recusa_Pre_Exportacao(qint64 precadId, int via)
{
    // Tells the silent case apart: tentando answers true when no exception was thrown, so a
    // receipt that could not be composed needs this flag to make the result false.
    bool impresso = true;
    return tentando([&] {
        // Without the receipt's row nothing is printed and nothing said; the printer stays.
        const auto d = papeis::recusa(banco(), precadId, via, sessao().UsuarioNome);
        if (!d) {
            impresso = false;
            return;
        }
        imprimeNaImpressora(*d);
    }, MomentoImpressao::Reimpressao, kDocumentoRecusaPreCadastro) && impresso;
}

// ------------------------------------------------------------------------------------- the print step

bool ImprimePreCadastro(const ImpressaoPreCadastro& p)
{
    using Momento = ImpressaoPreCadastro::Momento;
    // Just "R" means reefer here; any other type follows the dry path in mode "U".
    const bool reefer = p.tipo == QLatin1String("R");
    // Nothing is stored yet, so there is no row to print; the button answers false without a
    // message.
    if (p.momento == Momento::Botao && p.precadId == 0)
        return false;
    if (p.modo == QLatin1String("U")) {
        // The button prints the dry ticket for reefer units too, and its failure is worded as a
        // reprint.
        if (p.momento == Momento::Botao)
            return imp_dry_tick(p.precadId, MomentoImpressao::Reimpressao);
        // An alteration prints nothing in this mode and still counts as success; the test has to
        // stay ahead of the printing below.
        if (p.momento == Momento::Alteracao)
            return true;
        if (p.impresso) {
            // The text tells its own failure; the save goes on.
            if (reefer)
                imp_reefer(QStringLiteral("M"), p.precadId);
            else
                imp_dry(QStringLiteral("M"), p.precadId);
            return true;
        }
        return tentando([&] {
            // The number of copies is read at each print and depends on the unit type, although
            // the paper is the dry ticket in both cases. A configured 0 prints nothing and answers
            // true.
            const int copias =
                dados::QtdCopiasIntercambio(banco(), reefer ? QStringLiteral("PRE-EXP-REF") : QStringLiteral("PRE-EXP-DRY"));
            ticketDryNaImpressora(p.precadId, copias);
        });
    }
    if (p.modo == QLatin1String("L")) {
        return tentando(
            [&] {
                // "R" and "S" each have their own report. Another type passes an empty name, and
                // the failing run is then reported to the user through tentando.
                relatorioNaImpressora(p.tipo == QLatin1String("R")   ? QStringLiteral("PreCadLiberReefer")
                                      : p.tipo == QLatin1String("S") ? QStringLiteral("PreCadLiberDry")
                                                                     : QString(),
                                      p.precadId, p.pai);
            },
            p.momento == Momento::Botao ? MomentoImpressao::Reimpressao : MomentoImpressao::AposGravar);
    }
    // Any other mode prints nothing and does not count as a failure.
    return true;
}

}  // namespace qv
