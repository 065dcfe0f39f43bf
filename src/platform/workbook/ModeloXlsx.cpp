/*
 * Fills the first worksheet of an .xlsx copy in place, and reads a user's .xlsx row by row.
 * Loading a Modelo parses the workbook, strings and styles, then keeps the sheet's text together
 * with the offset of its rows and cells. Writes go to a map of pending edits that valor() and
 * soma() look at before the file. Saving merges the edits with the old text, replaces the sheet
 * part in the package and loads the result afresh, because the old offsets no longer fit.
 * leLinhasXlsx() shares the workbook parsing and the value rules, but streams the sheet and keeps
 * no offsets.
 */
#include "platform/workbook/ModeloXlsx.h"

#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraInterna.h"
#include "platform/workbook/Pacote.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QXmlStreamReader>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

// The template's worksheet is edited as text: QXmlStreamReader finds where each row and cell starts and
// ends, and the new XML is the old text with only the written cells (and rows) replaced or inserted.
// Rewriting the whole sheet through an XML writer would change quoting, namespace prefixes and the
// markup of extensions that other programs care about.

namespace qv::planilha {

using detalhe::Pacote;

using detalhe::nomeArquivo;

namespace {

// The message names the file alone; what exactly was wrong travels apart in the second argument.
// Being noreturn, it lets callers use what they have just tested without another branch.
[[noreturn]] void danificado(const QString& caminho, const QString& detalhe)
{
    throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha .xlsx válida.").arg(nomeArquivo(caminho)),
                       detalhe);
}

// After QXmlStreamReader stopped with an error over a part: the limit the part passed, or damage.
[[noreturn]] void falhaNaParte(const QString& caminho, const QXmlStreamReader& r, const detalhe::FluxoDeParte& fluxo)
{
    // The limit is tested before damage: a stream stopped at its limit also leaves the reader with
    // an XML error, which would otherwise be reported as a broken file.
    if (fluxo.excedeu())
        detalhe::grandeDemais(caminho, fluxo.falha());
    // An empty falha() means the stream itself had no trouble, so the XML is at fault and the
    // reader's own error text is used.
    danificado(caminho, fluxo.falha().isEmpty() ? fluxo.parte() + QStringLiteral(": ") + r.errorString() : fluxo.falha());
}

// The parts of a workbook besides its sheets are read as streams within the reader's limits (a template
// is far inside them; a user's file may not be).
std::unique_ptr<detalhe::FluxoDeParte> abreAuxiliar(const Pacote& pacote, const QString& parte)
{
    // Kept by the caller for as long as its QXmlStreamReader runs, since the reader holds just a
    // raw pointer to the stream.
    return pacote.abre(parte, detalhe::limitesDeParte(true));
}

// One more item of a part's list (relationships, sheets, formats), refused beyond the reader's limit.
void contaItem(qint64& itens, const QString& caminho, const QString& parte)
{
    // The counter belongs to the caller and is raised before the test, so exactly kItensPorParte
    // items pass and the next one is refused.
    if (++itens > limite::kItensPorParte)
        detalhe::grandeDemais(caminho, QStringLiteral("%1: mais de %2 itens").arg(parte).arg(limite::kItensPorParte));
}

// Text in a cell or shared string may carry Excel's escapes for characters XML cannot hold: _xHHHH_.
QString decodificaEscapes(const QString& texto)
{
    // Without "_x" the pattern cannot match, so the text is returned without running the
    // expression.
    if (!texto.contains(QLatin1String("_x")))
        return texto;
    static const QRegularExpression re(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString saida;
    qsizetype pos = 0;
    auto it = re.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        // Copies what lies between the previous escape and this one. Matches do not overlap: in
        // "_x0041_x0042_" the first takes the middle underscore, so the result is "Ax0042_".
        saida += texto.mid(pos, m.capturedStart() - pos);
        // Four hexadecimal digits fit one UTF-16 unit, so the conversion cannot overflow; a
        // character outside the basic plane takes two escapes in a row.
        saida += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        pos = m.capturedEnd();
    }
    saida += texto.mid(pos);
    return saida;
}

// Makes text fit for the content of an element, where quotes need no escape. Characters that XML
// refuses are written in the _xHHHH_ form that decodificaEscapes() reads.
QString escapaTexto(const QString& texto)
{
    static const QRegularExpression escapeLiteral(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString t = texto;
    // Has to run before the loop below, because the loop writes escapes of its own, such as
    // _x000D_, whose underscore would then be escaped too.
    if (t.contains(QLatin1String("_x")))
        t.replace(escapeLiteral, QStringLiteral("_x005F_\\1"));  // a literal "_x0041_" stays literal
    QString saida;
    saida.reserve(t.size() + 16);
    for (const QChar ch : t) {
        switch (ch.unicode()) {
        case u'&': saida += QLatin1String("&amp;"); break;
        case u'<': saida += QLatin1String("&lt;"); break;
        case u'>': saida += QLatin1String("&gt;"); break;
        // An XML parser turns a raw carriage return into a line feed, so it is written as an
        // escape; tab and line feed survive as they are in element content.
        case u'\r': saida += QLatin1String("_x000D_"); break;
        case u'\t': case u'\n': saida += ch; break;
        default:
            // Characters that XML 1.0 does not allow. U+001F gives "_x001f_", toUpper() makes it
            // "_X001F_", and the last replace puts back the small x that readers look for.
            if (ch.unicode() < 0x20 || ch.unicode() == 0xFFFE || ch.unicode() == 0xFFFF)
                saida += QStringLiteral("_x%1_").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper().replace(
                    QLatin1String("_X"), QLatin1String("_x"));
            else
                saida += ch;
        }
    }
    return saida;
}

// For values inside double quotes, so an apostrophe stays as it is. Tab, line feed and carriage
// return become numeric references, since a parser would turn the raw characters into spaces.
QString escapaAtributo(const QString& valor)
{
    QString saida;
    for (const QChar ch : valor) {
        switch (ch.unicode()) {
        case u'&': saida += QLatin1String("&amp;"); break;
        case u'<': saida += QLatin1String("&lt;"); break;
        case u'>': saida += QLatin1String("&gt;"); break;
        case u'"': saida += QLatin1String("&quot;"); break;
        case u'\t': saida += QLatin1String("&#9;"); break;
        case u'\n': saida += QLatin1String("&#10;"); break;
        case u'\r': saida += QLatin1String("&#13;"); break;
        default: saida += ch;
        }
    }
    return saida;
}

// The shortest digits that read back as the same double, with a point for decimals whatever the
// user's locale: 0.1 is written "0.1", not "0.1000000000000000055".
QString numeroXml(double x)
{
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

// The text of the element the reader is on, up to its end, as readElementText() gives it, but refused
// past a cell's text limit (comments can split a text into chunks that readElementText() would join
// without end).
QString textoDoElemento(QXmlStreamReader& r, const QString& caminho)
{
    QString texto;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            texto += r.text();
            if (texto.size() > limite::kCaracteresCelula)
                detalhe::grandeDemais(caminho, QStringLiteral("um texto passa de %1 caracteres").arg(limite::kCaracteresCelula));
            break;
        case QXmlStreamReader::EndElement:
            return texto;
        case QXmlStreamReader::StartElement:
            // The error is raised on the reader itself, so the callers' loops stop at atEnd() and
            // their hasError() check reports it.
            r.raiseError(QStringLiteral("elemento dentro de um texto"));
            return {};
        default:
            break;
        }
    }
    // Reached when the reader stops before the end tag. The text may be cut short, so a caller
    // must look at hasError() before relying on it.
    return texto;
}

// Reads the text of a shared-string item or an inline string (<si>, <is>): plain <t>, or the <t> of
// its rich-text runs; phonetic runs (<rPh>) are not part of the text. Leaves the reader on the item's end.
// An item longer than a cell's text limit (runs can pile up without end) is refused.
QString textoDoItem(QXmlStreamReader& r, const QString& caminho)
{
    QString texto;
    // Counts open elements from the item's own start tag, which has already been read. The t and
    // rPh elements are consumed whole by the calls below and leave it alone. For an item holding a
    // run r with a t inside, it goes 1, 2, 1, 0.
    int nivel = 1;
    while (nivel > 0 && !r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (r.name() == QLatin1String("rPh")) {
                r.skipCurrentElement();
            } else if (r.name() == QLatin1String("t")) {
                texto += textoDoElemento(r, caminho);
                // textoDoElemento() limits a single t; this limits the sum, which many short runs
                // could otherwise push past it.
                if (texto.size() > limite::kCaracteresCelula)
                    detalhe::grandeDemais(caminho, QStringLiteral("um texto passa de %1 caracteres").arg(limite::kCaracteresCelula));
            } else {
                ++nivel;
            }
            break;
        case QXmlStreamReader::EndElement:
            --nivel;
            break;
        default:
            break;
        }
    }
    // Decoded after the runs are joined, so the limits above count the characters as they stand in
    // the file, escapes included.
    return decodificaEscapes(texto);
}

// The colon is kept so that the result can be put straight before a local name: "x:row" gives
// "x:", and "row" gives an empty string.
QString prefixoDe(QStringView nomeQualificado)
{
    const qsizetype doisPontos = nomeQualificado.indexOf(u':');
    return doisPontos < 0 ? QString() : nomeQualificado.left(doisPontos + 1).toString();
}

// The start of the element whose start tag ends at `fimTag` (attribute values cannot hold '<').
qsizetype inicioDoElemento(const QString& xml, qint64 fimTag)
{
    // The offset is the one just after the tag's closing bracket, and it must come from a reader
    // running over this same string; from another source it would count something else. It finds
    // the start of an end tag as well.
    return xml.lastIndexOf(u'<', qsizetype(fimTag) - 1);
}

// Writes a start tag anew from its parsed pieces. The namespace declarations come apart from the
// attributes because QXmlStreamReader does not list them there; left out, a prefix declared on
// this element would lose its meaning.
QString abertura(const QString& nomeQ, const QXmlStreamNamespaceDeclarations& ns, const QXmlStreamAttributes& attrs,
                 bool vazio)
{
    QString tag = u'<' + nomeQ;
    for (const auto& n : ns) {
        tag += n.prefix().isEmpty() ? QStringLiteral(" xmlns=\"") : QStringLiteral(" xmlns:") + n.prefix().toString() + QStringLiteral("=\"");
        tag += escapaAtributo(n.namespaceUri().toString()) + u'"';
    }
    for (const auto& a : attrs)
        tag += u' ' + a.qualifiedName().toString() + QStringLiteral("=\"") + escapaAtributo(a.value().toString()) + u'"';
    tag += vazio ? QStringLiteral("/>") : QStringLiteral(">");
    return tag;
}

// The type is the full relationship URI, which callers match by its ending, so that the
// transitional and strict forms of the format are both recognised. The target has already been
// resolved against the part that names it.
struct Relacao {
    QString tipo;
    QString alvo;
};

// Relationships by Id. A part without a relationships part gives an empty hash, not an error, and
// the caller decides whether something needed is absent. The hash has no file order, so nothing
// may depend on which entry comes first.
QHash<QString, Relacao> leRelacoes(const Pacote& pacote, const QString& parte, const QString& caminho)
{
    QHash<QString, Relacao> relacoes;
    const QString partRels = detalhe::parteDeRelacoes(parte);
    if (!pacote.contem(partRels))
        return relacoes;
    const auto fluxo = abreAuxiliar(pacote, partRels);
    QXmlStreamReader r(fluxo.get());
    qint64 itens = 0;
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            // An external target, such as a hyperlink, lies outside the package, so it names no
            // part that could be opened.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            contaItem(itens, caminho, partRels);
            relacoes.insert(a.value(QLatin1String("Id")).toString(),
                            {a.value(QLatin1String("Type")).toString(),
                             detalhe::resolveAlvo(parte, a.value(QLatin1String("Target")).toString())});
        }
    }
    if (r.hasError())
        falhaNaParte(caminho, r, *fluxo);
    return relacoes;
}

// Removes from an XML text the elements (empty ones, as relationships and content-type overrides are)
// that `remove` picks; everything else stays as it was.
template <typename F>
QString semElementos(const QString& xml, F remove)
{
    QXmlStreamReader r(xml);
    QString saida;
    // End of the input already dealt with. Removing A from "<R><A/><B/></R>" copies the first 3
    // characters, moves this to 7, and the rest follows from there after the loop.
    qsizetype cursor = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || !remove(r))
            continue;
        // Taken before skipCurrentElement(), which moves the reader to the end of the element and
        // with it the offset the search starts from.
        const qsizetype inicio = inicioDoElemento(xml, r.characterOffset());
        r.skipCurrentElement();
        saida += xml.mid(cursor, inicio - cursor);
        cursor = qsizetype(r.characterOffset());
    }
    saida += xml.mid(cursor);
    return saida;
}

// The two spellings of true in XML Schema. A missing attribute arrives as an empty view and counts
// as false.
bool ehTexto1(QStringView v)
{
    return v == QLatin1String("1") || v == QLatin1String("true");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

struct detalhe::FolhaXlsx {
    // One cell as it stands in the file. Written values do not change it; they wait in edicoes
    // until the sheet is saved.
    struct Celula {
        // Offsets into xml: inicio is at the opening bracket, fimAbertura just after the start
        // tag, fim just after the whole element, so fim - inicio is its length.
        qsizetype inicio = 0, fimAbertura = 0, fim = 0;
        QString nomeQ;
        bool temR = false;
        QXmlStreamAttributes atributos;
        // Raw attribute and element text. For t="s", v is still an index into the shared strings;
        // valorDe() turns the four into a value.
        QString t, s, v, textoInline;
        qsizetype vInicio = -1, vFim = -1;  // the <v> element, the cached result of a formula
        bool temFormula = false;
        // The t attribute of the formula, empty for an ordinary one. A shared formula that also
        // has ref is the cell holding the text the others in its range point to, so escreve() must
        // not replace it.
        QString tipoFormula;
        bool formulaComRef = false;
    };
    // One row of the file, with offsets of the same meaning as a cell's. The map keeps its cells
    // in column order, which the merge in xmlLinha() depends on.
    struct Linha {
        qsizetype inicio = 0, fimAbertura = 0, fim = 0;
        // The row is a self-closing tag: there is no inside to insert cells into, so its start tag
        // has to be rewritten.
        bool vazia = false;
        bool temR = false;
        QString nomeQ;
        QXmlStreamAttributes atributos;
        QXmlStreamNamespaceDeclarations ns;
        QString estilo;  // the style of the row's empty cells, when the row has one
        std::map<int, Celula> celulas;
    };
    // A column range, both ends included. Ranges with no style or with style 0 are not kept, as
    // they add nothing to a new cell.
    struct Coluna {
        int min, max;
        QString estilo;
    };

    QString caminho;
    QString parteFolha, parteWorkbook, parteCalcChain;
    // The worksheets in workbook order. The first is the one edited; the others are looked at by
    // salva() when it searches for formulas.
    QStringList partesFolhas;
    TextosCompartilhados compartilhadas;
    // Number format id of each cell format. The position is the number a cell carries in its s
    // attribute, so no entry may be skipped while reading. numFmts holds the codes the file itself
    // defines, by that id.
    std::vector<int> xfNumFmt;
    QHash<int, QString> numFmts;
    std::vector<Coluna> colunas;
    bool sistema1904 = false;

    // The sheet's whole text. The offsets kept for rows, cells, dimension and sheetData point into
    // it, so it must not change once leFolha() has run.
    QString xml;
    QString prefixo;
    qsizetype dimInicio = -1, dimFim = -1;
    QString dimNomeQ, dimRef;
    qsizetype sdInicio = -1, sdFimAbertura = -1, sdFim = -1;
    bool sdVazia = false;
    QString sdNomeQ;
    std::map<int, Linha> linhas;
    // True when some row or cell leaves out r= and gets its place from its neighbours. Inserting
    // before it would shift it, so saving then writes the reference out.
    bool faltaR = false;

    // Pending writes by row and column. An invalid QVariant is an edit too: it empties the cell,
    // which differs from having no entry. The order of the maps is the order the sheet needs.
    std::map<int, std::map<int, QVariant>> edicoes;
    // Set once a pending write replaces a formula, and then not cleared; salva() ends by putting a
    // new object in place of this one.
    bool sobrescreveuFormula = false;

    void carrega(const QString& arquivo);
    void leWorkbook(const Pacote& pacote);
    void leCompartilhadas(const Pacote& pacote, const QString& parte);
    void leEstilos(const Pacote& pacote, const QString& parte);
    void leFolha(const QByteArray& dados);

    const Celula* celula(int linha, int coluna) const;
    // Whether saving drops the cached result of this formula. Array and data table formulas keep
    // theirs, and a formula without a v element has nothing to drop.
    static bool semResultado(const Celula& c)
    {
        return c.temFormula && c.vInicio >= 0 && c.tipoFormula != QLatin1String("array")
               && c.tipoFormula != QLatin1String("dataTable");
    }
    QVariant valorDe(const Celula& c, bool comoData) const { return valorDe(c.t, c.s, c.v, c.textoInline, comoData); }
    // A cell's value from its type (t=), style (s=), <v> and inline text.
    QVariant valorDe(QStringView t, QStringView s, const QString& v, const QString& textoInline, bool comoData) const;
    QString estiloNovaCelula(int linha, int coluna) const;
    QString xmlCelula(int linha, int coluna, const Celula* existente, const QVariant& valor) const;
    QString xmlLinha(int numero, const Linha* linha, const std::map<int, QVariant>* novos) const;
    QString novoXml() const;
    QString comCalculoAoAbrir(const QString& workbook) const;
};

// Meant for a fresh object, since the lists are appended to and not cleared. leWorkbook() has to
// come first because it finds the name of the sheet part that is read next.
void detalhe::FolhaXlsx::carrega(const QString& arquivo)
{
    caminho = arquivo;
    Pacote pacote(arquivo);
    leWorkbook(pacote);
    leFolha(pacote.le(parteFolha));
}

// Fills in what is needed to interpret cells, but not the cells themselves, so leLinhasXlsx() can
// use it as well. The caller must have set caminho, which goes into the error messages.
void detalhe::FolhaXlsx::leWorkbook(const Pacote& pacote)
{
    // _rels/.rels names the workbook part; its own relationships name the sheets, strings and styles.
    const auto raiz = leRelacoes(pacote, QString(), caminho);
    for (const auto& rel : raiz) {
        if (rel.tipo.endsWith(QLatin1String("/officeDocument")))
            parteWorkbook = rel.alvo;
    }
    if (parteWorkbook.isEmpty() || !pacote.contem(parteWorkbook))
        danificado(caminho, QStringLiteral("sem workbook"));
    const auto relacoes = leRelacoes(pacote, parteWorkbook, caminho);

    const auto fluxo = abreAuxiliar(pacote, parteWorkbook);
    QXmlStreamReader r(fluxo.get());
    qint64 folhas = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("workbookPr")) {
            sistema1904 = ehTexto1(r.attributes().value(QLatin1String("date1904")));
        } else if (r.name() == QLatin1String("sheet")) {
            QString id;
            // The relationship id is found by local name plus the presence of a namespace, because
            // the prefix is the file's own choice; an id without a namespace is not the
            // relationship.
            for (const auto& a : r.attributes()) {
                if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                    id = a.value().toString();
            }
            contaItem(folhas, caminho, parteWorkbook);
            const auto rel = relacoes.value(id);
            // Chart sheets are listed among the sheets too, with another relationship type. With a
            // chart sheet first and a worksheet second, the worksheet is the one edited.
            if (rel.tipo.endsWith(QLatin1String("/worksheet"))) {
                partesFolhas << rel.alvo;
                if (parteFolha.isEmpty())
                    parteFolha = rel.alvo;
            }
        }
    }
    if (r.hasError())
        falhaNaParte(caminho, r, *fluxo);
    if (parteFolha.isEmpty() || !pacote.contem(parteFolha))
        danificado(caminho, QStringLiteral("sem folha de cálculo"));

    // A workbook has one shared-string part and one styles part; a file that names them again and again
    // would have them read again and again.
    bool temCompartilhadas = false, temEstilos = false;
    // The hash may give the strings and the styles in either order, which is harmless as neither
    // reading uses the other.
    for (const auto& rel : relacoes) {
        if (rel.tipo.endsWith(QLatin1String("/sharedStrings")) && !temCompartilhadas && pacote.contem(rel.alvo)) {
            temCompartilhadas = true;
            leCompartilhadas(pacote, rel.alvo);
        } else if (rel.tipo.endsWith(QLatin1String("/styles")) && !temEstilos && pacote.contem(rel.alvo)) {
            temEstilos = true;
            leEstilos(pacote, rel.alvo);
        } else if (rel.tipo.endsWith(QLatin1String("/calcChain"))) {
            parteCalcChain = rel.alvo;
        }
    }
}

// Cells refer to these texts by position, so an empty item is appended too; skipping one would
// shift the text of the cells that point past it.
void detalhe::FolhaXlsx::leCompartilhadas(const Pacote& pacote, const QString& parte)
{
    const auto fluxo = pacote.abre(parte, detalhe::limitesDeParte(false));
    QXmlStreamReader r(fluxo.get());
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("si")) {
            compartilhadas.append(textoDoItem(r, caminho));
            // Tested after the item is appended, so a table of exactly the permitted size is
            // accepted. Total characters are limited apart from the count, as a few long texts can
            // weigh as much as many short ones.
            if (compartilhadas.size() > limite::kTextosCompartilhados
                || compartilhadas.caracteres() > limite::kCaracteresCompartilhados)
                detalhe::grandeDemais(caminho, QStringLiteral("%1: mais de %2 textos ou %3 caracteres")
                                                   .arg(parte).arg(limite::kTextosCompartilhados)
                                                   .arg(limite::kCaracteresCompartilhados));
        }
    }
    if (r.hasError())
        falhaNaParte(caminho, r, *fluxo);
}

void detalhe::FolhaXlsx::leEstilos(const Pacote& pacote, const QString& parte)
{
    const auto fluxo = abreAuxiliar(pacote, parte);
    QXmlStreamReader r(fluxo.get());
    qint64 itens = 0;
    bool emCellXfs = false;
    bool emNumFmts = false;  // differential formats (dxfs) carry numFmt elements of their own
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::StartElement) {
            if (r.name() == QLatin1String("numFmts")) {
                emNumFmts = true;
            } else if (emNumFmts && r.name() == QLatin1String("numFmt")) {
                contaItem(itens, caminho, parte);
                numFmts.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                               r.attributes().value(QLatin1String("formatCode")).toString());
            } else if (r.name() == QLatin1String("cellXfs")) {
                // The styles part has xf elements in cellStyleXfs as well. A cell's s attribute
                // counts within cellXfs, so entries from elsewhere would spoil the numbering.
                emCellXfs = true;
            } else if (emCellXfs && r.name() == QLatin1String("xf")) {
                contaItem(itens, caminho, parte);
                // An xf without numFmtId reads as 0, the General format, and still takes its place
                // in the list.
                xfNumFmt.push_back(r.attributes().value(QLatin1String("numFmtId")).toInt());
                r.skipCurrentElement();
            }
        } else if (tok == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("cellXfs"))
                emCellXfs = false;
            else if (r.name() == QLatin1String("numFmts"))
                emNumFmts = false;
        }
    }
    if (r.hasError())
        falhaNaParte(caminho, r, *fluxo);
}

// Records where things are, not new text. Depth is the size of the stack after an element is
// pushed: the root is 1, sheetData 2, a row 3, a cell 4. The order checks here are what let the
// saving code merge edits in a single pass.
void detalhe::FolhaXlsx::leFolha(const QByteArray& dados)
{
    // The part is decoded as UTF-8 here and written back as UTF-8, so a sheet opening with a
    // UTF-16 byte order mark is refused rather than misread.
    if (dados.startsWith("\xFF\xFE") || dados.startsWith("\xFE\xFF"))
        danificado(caminho, QStringLiteral("folha em UTF-16"));
    // The reader runs over this string and not over the bytes, so that characterOffset() counts
    // the same units as the string's own indexes, accented letters included.
    xml = QString::fromUtf8(dados);
    QXmlStreamReader r(xml);
    QStringList pilha;
    Linha* linha = nullptr;
    int ultimaLinha = 0;
    int ultimaColuna = 0;

    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::EndElement) {
            // The name is popped first, so a size of 1 now means that a direct child of the root
            // has just closed.
            const QString nome = pilha.takeLast();
            if (pilha.size() == 1 && nome == QLatin1String("dimension")) {
                dimFim = qsizetype(r.characterOffset());
            } else if (pilha.size() == 1 && nome == QLatin1String("sheetData")) {
                sdFim = qsizetype(r.characterOffset());
            } else if (linha && nome == QLatin1String("row")) {
                linha->fim = qsizetype(r.characterOffset());
                linha = nullptr;
            }
            continue;
        }
        if (tok != QXmlStreamReader::StartElement)
            continue;
        pilha << r.name().toString();
        const qint64 fimTag = r.characterOffset();
        const qsizetype inicio = inicioDoElemento(xml, fimTag);
        const auto atributos = r.attributes();

        if (pilha.size() == 2 && r.name() == QLatin1String("dimension")) {
            dimInicio = inicio;
            dimNomeQ = r.qualifiedName().toString();
            dimRef = atributos.value(QLatin1String("ref")).toString();
        } else if (pilha.size() == 3 && pilha[1] == QLatin1String("cols") && r.name() == QLatin1String("col")) {
            // Style 0 is the default format, which a new cell has anyway without an s attribute.
            const QString estilo = atributos.value(QLatin1String("style")).toString();
            if (!estilo.isEmpty() && estilo != QLatin1String("0"))
                colunas.push_back({atributos.value(QLatin1String("min")).toInt(),
                                   atributos.value(QLatin1String("max")).toInt(), estilo});
        } else if (pilha.size() == 2 && r.name() == QLatin1String("sheetData")) {
            sdInicio = inicio;
            sdFimAbertura = qsizetype(fimTag);
            sdNomeQ = r.qualifiedName().toString();
            prefixo = prefixoDe(r.qualifiedName());
            // The character before the closing bracket tells a self-closing tag from one with an
            // end tag of its own. The two need different handling on saving, even when neither
            // holds a row.
            sdVazia = xml.at(qsizetype(fimTag) - 2) == u'/';
        } else if (pilha.size() == 3 && pilha[1] == QLatin1String("sheetData") && r.name() == QLatin1String("row")) {
            Linha l;
            l.inicio = inicio;
            l.fimAbertura = qsizetype(fimTag);
            l.vazia = xml.at(qsizetype(fimTag) - 2) == u'/';
            l.nomeQ = r.qualifiedName().toString();
            l.atributos = atributos;
            l.ns = r.namespaceDeclarations();
            const QString rAttr = atributos.value(QLatin1String("r")).toString();
            l.temR = !rAttr.isEmpty();
            // A row without r= follows the last one: after row 3 it is row 4.
            const int numero = l.temR ? rAttr.toInt() : ultimaLinha + 1;
            // Rows must strictly increase. This also catches an r that is not a number, because
            // toInt() then gives 0, which is not above the starting value of 0.
            if (numero <= ultimaLinha || numero > detalhe::kMaxLinhas)
                danificado(caminho, QStringLiteral("linhas fora de ordem na folha"));
            faltaR |= !l.temR;
            // The row's s attribute applies to empty cells just when customFormat is set;
            // otherwise it is ignored.
            if (ehTexto1(atributos.value(QLatin1String("customFormat"))))
                l.estilo = atributos.value(QLatin1String("s")).toString();
            ultimaLinha = numero;
            ultimaColuna = 0;
            // The pointer stays good while further rows are added, since a std::map does not move
            // its nodes. The number is new after the check above, so emplace() does insert.
            linha = &linhas.emplace(numero, std::move(l)).first->second;
        } else if (linha && pilha.size() == 4 && r.name() == QLatin1String("c")) {
            Celula c;
            c.inicio = inicio;
            c.fimAbertura = qsizetype(fimTag);
            c.nomeQ = r.qualifiedName().toString();
            c.atributos = atributos;
            c.t = atributos.value(QLatin1String("t")).toString();
            c.s = atributos.value(QLatin1String("s")).toString();
            const QString ref = atributos.value(QLatin1String("r")).toString();
            int l = 0, coluna = 0;
            c.temR = !ref.isEmpty();
            if (c.temR && !leReferencia(ref, l, coluna))
                danificado(caminho, QStringLiteral("referência inválida ") + ref);
            // Without a reference the cell stands right of the last one: after column C it is D.
            if (!c.temR)
                coluna = ultimaColuna + 1;
            // Duplicates and columns going backwards stop here; xmlLinha() walks cells and edits
            // side by side and needs both in rising order.
            if (coluna <= ultimaColuna || coluna > detalhe::kMaxColunas)
                danificado(caminho, QStringLiteral("células fora de ordem na folha"));
            faltaR |= !c.temR;
            ultimaColuna = coluna;
            // The cell's content: value, inline string, formula.
            while (!r.atEnd()) {
                const auto t = r.readNext();
                if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))
                    break;
                if (t != QXmlStreamReader::StartElement)
                    continue;
                if (r.name() == QLatin1String("v")) {
                    // Found while the reader is still on the start tag; reading the text moves the
                    // offset past the end tag, which then gives vFim.
                    c.vInicio = inicioDoElemento(xml, r.characterOffset());
                    c.v = textoDoElemento(r, caminho);
                    c.vFim = qsizetype(r.characterOffset());
                } else if (r.name() == QLatin1String("is")) {
                    c.textoInline = textoDoItem(r, caminho);
                } else if (r.name() == QLatin1String("f")) {
                    c.temFormula = true;
                    c.tipoFormula = r.attributes().value(QLatin1String("t")).toString();
                    c.formulaComRef = r.attributes().hasAttribute(QLatin1String("ref"));
                    // The formula's text is not stored. When the cell is kept, it is copied from
                    // xml by offset.
                    r.skipCurrentElement();
                } else {
                    r.skipCurrentElement();
                }
            }
            // The loop above has already read the cell's end tag, so the outer loop will not see
            // it and its name has to leave the stack here.
            pilha.removeLast();
            c.fim = qsizetype(r.characterOffset());
            linha->celulas.emplace(coluna, std::move(c));
        }
    }
    if (r.hasError())
        danificado(caminho, parteFolha + QStringLiteral(": ") + r.errorString());
    if (sdInicio < 0 || sdFim < 0)
        danificado(caminho, QStringLiteral("folha sem sheetData"));
}

// Looks at the file's cells and not at pending edits. The pointer goes into this object, so it is
// good until salva() puts another in its place.
const detalhe::FolhaXlsx::Celula* detalhe::FolhaXlsx::celula(int linha, int coluna) const
{
    const auto l = linhas.find(linha);
    if (l == linhas.end())
        return nullptr;
    const auto c = l->second.celulas.find(coluna);
    return c == l->second.celulas.end() ? nullptr : &c->second;
}

// Turns a cell's raw text into a value; an invalid QVariant means an empty cell. With comoData, a
// number under a date or time format comes back as such; without it the serial number is returned,
// which is what soma() adds to.
QVariant detalhe::FolhaXlsx::valorDe(QStringView t, QStringView estilo, const QString& v, const QString& textoInline,
                                      bool comoData) const
{
    if (t == QLatin1String("s")) {
        bool ok = false;
        const qsizetype i = v.trimmed().toLongLong(&ok);
        // An index that is not a number or lies outside the table makes the cell empty rather than
        // failing the whole file.
        return ok && i >= 0 && i < compartilhadas.size() ? QVariant(compartilhadas.at(i)) : QVariant();
    }
    if (t == QLatin1String("inlineStr"))
        return textoInline;
    // Formula text results and error cells both give text, so an error can be read as "#N/A".
    if (t == QLatin1String("str") || t == QLatin1String("e"))
        return v.isEmpty() ? QVariant() : QVariant(decodificaEscapes(v));
    if (t == QLatin1String("b"))
        return v.isEmpty() ? QVariant() : QVariant(ehTexto1(v.trimmed()));
    if (t == QLatin1String("d")) {
        const QDateTime dt = QDateTime::fromString(v.trimmed(), Qt::ISODateWithMs);
        // The letter T separates the two kinds: "2025-07-05T14:03:07" gives a date and time,
        // "2025-07-05" a date.
        if (dt.isValid())
            return v.contains(u'T') ? QVariant(dt) : QVariant(dt.date());
        const QDate dia = QDate::fromString(v.trimmed(), Qt::ISODate);
        return dia.isValid() ? QVariant(dia) : QVariant();
    }
    if (v.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double x = v.trimmed().toDouble(&ok);
    // A value that does not read as a number is handed over as text instead of being lost.
    if (!ok)
        return v;
    if (comoData) {
        bool temEstilo = false;
        const int s = estilo.toInt(&temEstilo);
        // A missing or unknown style leaves the value a number. With a date format in the 1900
        // system, 45843 comes back as 5 July 2025.
        if (temEstilo && s >= 0 && size_t(s) < xfNumFmt.size()) {
            const int id = xfNumFmt[size_t(s)];
            const auto tipo = detalhe::classificaFormato(id, numFmts.value(id));
            if (tipo != detalhe::TipoFormato::Numero) {
                const QVariant data = detalhe::deSerial(x, tipo, sistema1904);
                if (data.isValid())
                    return data;
            }
        }
    }
    return x;
}

// A new cell takes the look of the empty spot it fills: the row's style wins over the column's,
// and an empty result means the default format.
QString detalhe::FolhaXlsx::estiloNovaCelula(int linha, int coluna) const
{
    const auto l = linhas.find(linha);
    if (l != linhas.end() && !l->second.estilo.isEmpty())
        return l->second.estilo;
    for (const auto& c : colunas) {
        if (coluna >= c.min && coluna <= c.max)
            return c.estilo;
    }
    return {};
}

// Writes a whole cell element. The content of an existing cell is not carried over, so a formula
// in it is replaced by the value. The element keeps its own prefix, or takes that of sheetData
// when new.
QString detalhe::FolhaXlsx::xmlCelula(int linha, int coluna, const Celula* existente, const QVariant& valor) const
{
    const QString nomeQ = existente ? existente->nomeQ : prefixo + QStringLiteral("c");
    const QString pre = prefixoDe(nomeQ);
    QString x = u'<' + nomeQ + QStringLiteral(" r=\"") + referencia(linha, coluna) + u'"';
    if (existente) {
        // The cell keeps its style and whatever else it carries, but not what described the old value
        // (its type, and the cell and value metadata of dynamic arrays and rich values).
        for (const auto& a : existente->atributos) {
            const auto n = a.qualifiedName();
            if (n == QLatin1String("r") || n == QLatin1String("t") || n == QLatin1String("cm")
                || n == QLatin1String("vm"))
                continue;
            x += u' ' + n.toString() + QStringLiteral("=\"") + escapaAtributo(a.value().toString()) + u'"';
        }
    } else {
        const QString s = estiloNovaCelula(linha, coluna);
        if (!s.isEmpty())
            x += QStringLiteral(" s=\"") + s + u'"';
    }

    // At this point x is a start tag not yet closed, so the type attribute can still be added
    // before the value.
    auto comValor = [&](const QString& tipo, const QString& v) {
        return x + tipo + u'>' + u'<' + pre + QStringLiteral("v>") + v + QStringLiteral("</") + pre + QStringLiteral("v></") + nomeQ + u'>';
    };
    switch (valor.typeId()) {
    // No value: the cell stays as an empty element, and so keeps its style.
    case QMetaType::UnknownType:
        return x + QStringLiteral("/>");
    case QMetaType::Bool:
        return comValor(QStringLiteral(" t=\"b\""), valor.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    case QMetaType::Double:
        return comValor(QString(), numeroXml(valor.toDouble()));
    // Text goes inside the cell itself, so the shared string table need not be changed or
    // renumbered.
    case QMetaType::QString: {
        const QString texto = valor.toString();
        // front() and back() need a text that is not empty; escreve() ensures it by storing empty
        // text as no value. Without the space attribute, spaces at the ends and line breaks could
        // be dropped by the program that opens the file.
        const bool preserva = texto.front().isSpace() || texto.back().isSpace() || texto.contains(u'\n');
        return x + QStringLiteral(" t=\"inlineStr\"><") + pre + QStringLiteral("is><") + pre + u't'
               + (preserva ? QStringLiteral(" xml:space=\"preserve\">") : QStringLiteral(">")) + escapaTexto(texto)
               + QStringLiteral("</") + pre + QStringLiteral("t></") + pre + QStringLiteral("is></") + nomeQ + u'>';
    }
    default:  // dates, normalised to one of the above or a date type by escreve()
        return comValor(QString(), numeroXml(detalhe::paraSerial(valor, sistema1904)));
    }
}

// The text of one row after the edits. A null linha means the row is not in the file yet, a null
// novos that nothing was written in it. An old row without edits can still change, because of
// missing references or cached formula results.
QString detalhe::FolhaXlsx::xmlLinha(int numero, const Linha* linha, const std::map<int, QVariant>* novos) const
{
    static const std::map<int, QVariant> nenhum;
    const auto& editadas = novos ? *novos : nenhum;
    const bool completaR = faltaR;  // rows and cells without r= get one, since cells may have been inserted

    if (!linha) {
        QString x = u'<' + prefixo + QStringLiteral("row r=\"") + QString::number(numero) + QStringLiteral("\">");
        for (const auto& [coluna, valor] : editadas)
            x += xmlCelula(numero, coluna, nullptr, valor);
        return x + QStringLiteral("</") + prefixo + QStringLiteral("row>");
    }

    bool muda = completaR && !linha->temR;
    for (const auto& [coluna, c] : linha->celulas)
        muda |= (completaR && !c.temR) || semResultado(c);
    // A row with nothing to change is copied character for character.
    if (editadas.empty() && !muda)
        return xml.mid(linha->inicio, linha->fim - linha->inicio);

    // The start tag is rebuilt only when the row lacks r= or its spans no longer cover its cells.
    QXmlStreamAttributes atributos;
    bool refaz = !linha->temR;
    // Lowest and highest column among cells the row did not have; 0 means there are none. Replaced
    // cells are left out, since the row already reaches them.
    int menor = 0, maior = 0;
    for (const auto& [coluna, valor] : editadas) {
        if (linha->celulas.count(coluna))
            continue;
        menor = menor ? qMin(menor, coluna) : coluna;
        maior = qMax(maior, coluna);
    }
    if (!linha->temR)
        atributos.append(QStringLiteral("r"), QString::number(numero));
    for (const auto& a : linha->atributos) {
        if (a.qualifiedName() == QLatin1String("spans") && maior > 0) {
            const QStringList partes = a.value().toString().split(u':');
            if (partes.size() == 2 && !a.value().contains(u' ')) {
                // With spans "2:5" and new cells in columns 1 and 8 the hint becomes "1:8"; a new
                // cell in column 4 leaves it as it was and the start tag need not be rebuilt.
                const int de = qMin(partes[0].toInt(), menor), ate = qMax(partes[1].toInt(), maior);
                const QString spans = QString::number(de) + u':' + QString::number(ate);
                refaz |= spans != a.value();
                atributos.append(a.qualifiedName().toString(), spans);
            } else {
                refaz = true;  // several ranges: the hint is optional, so it goes
            }
            continue;
        }
        atributos.append(a);
    }
    const bool temNovas = maior > 0;
    // A self-closing row has no cells, so whatever was written in it is new. Without edits it got
    // this far just for its missing r=, and it can stay self-closing.
    if (linha->vazia) {
        if (!temNovas)
            return abertura(linha->nomeQ, linha->ns, atributos, true);
        QString x = abertura(linha->nomeQ, linha->ns, atributos, false);
        for (const auto& [coluna, valor] : editadas)
            x += xmlCelula(numero, coluna, nullptr, valor);
        return x + QStringLiteral("</") + linha->nomeQ + u'>';
    }

    QString x = refaz ? abertura(linha->nomeQ, linha->ns, atributos, false)
                      : xml.mid(linha->inicio, linha->fimAbertura - linha->inicio);
    // End of the old text already dealt with. With old cells B and D and edits in A, D and F, the
    // loop writes new A, copies B and puts the new D for the old; F follows after the loop, ahead
    // of the row's end tag.
    qsizetype cursor = linha->fimAbertura;
    auto nova = editadas.begin();
    for (const auto& [coluna, c] : linha->celulas) {
        for (; nova != editadas.end() && nova->first < coluna; ++nova)
            x += xmlCelula(numero, nova->first, nullptr, nova->second);
        x += xml.mid(cursor, c.inicio - cursor);
        if (nova != editadas.end() && nova->first == coluna) {
            x += xmlCelula(numero, coluna, &c, nova->second);
            ++nova;
        } else if (semResultado(c)) {
            // Formulas lose their cached result, so that whatever opens the workbook calculates them
            // again over the cells written (LibreOffice keeps a cached result even when the workbook asks
            // for a full recalculation).
            QXmlStreamAttributes atributosCelula;
            if (!c.temR)
                atributosCelula.append(QStringLiteral("r"), referencia(numero, coluna));
            for (const auto& a : c.atributos) {
                if (a.qualifiedName() != QLatin1String("t"))
                    atributosCelula.append(a);
            }
            // The start tag is written again without its type, which described the dropped result.
            // Then comes the text up to the v element, with the formula in it, and whatever
            // follows v.
            x += abertura(c.nomeQ, {}, atributosCelula, false) + xml.mid(c.fimAbertura, c.vInicio - c.fimAbertura)
                 + xml.mid(c.vFim, c.fim - c.vFim);
        } else if (completaR && !c.temR) {
            // Just past the bracket and the element name, where an attribute can go in: for a cell
            // "c" starting at 100 that is 102.
            const qsizetype apos = c.inicio + 1 + c.nomeQ.size();
            x += xml.mid(c.inicio, apos - c.inicio) + QStringLiteral(" r=\"")
                 + referencia(numero, coluna) + u'"' + xml.mid(apos, c.fim - apos);
        } else {
            x += xml.mid(c.inicio, c.fim - c.inicio);
        }
        cursor = c.fim;
    }
    for (; nova != editadas.end(); ++nova)
        x += xmlCelula(numero, nova->first, nullptr, nova->second);
    x += xml.mid(cursor, linha->fim - cursor);
    return x;
}

// Joins three pieces: the text before sheetData, the rows merged with the edits, and the text
// after. It changes no state, so a failure here loses neither the edits nor the file.
QString detalhe::FolhaXlsx::novoXml() const
{
    QString saida;
    saida.reserve(xml.size() + 4096);

    // Everything before the sheet data, with the dimension widened to the cells written.
    QString antes = xml.left(sdInicio);
    if (dimInicio >= 0 && dimFim > dimInicio && dimFim <= sdInicio) {
        int l1 = 0, c1 = 0, l2 = 0, c2 = 0;
        const QStringList partes = dimRef.split(u':');
        // "A1:F20" splits in two corners. A single "B2" gives one part, which is then both first
        // and last.
        bool ok = !partes.isEmpty() && leReferencia(partes.first(), l1, c1);
        ok = ok && leReferencia(partes.last(), l2, c2);
        // Without a readable reference the bounds start inside out, so that the first written cell
        // sets all four.
        int nl1 = ok ? l1 : INT_MAX, nc1 = ok ? c1 : INT_MAX, nl2 = ok ? l2 : 0, nc2 = ok ? c2 : 0;
        // A sheet without cells says "A1"; its dimension then starts at the first cell written.
        const bool vazia = linhas.empty();
        if (vazia) {
            nl1 = nc1 = INT_MAX;
            nl2 = nc2 = 0;
        }
        for (const auto& [linha, colunasEditadas] : edicoes) {
            for (const auto& [coluna, valor] : colunasEditadas) {
                nl1 = qMin(nl1, linha);
                nc1 = qMin(nc1, coluna);
                nl2 = qMax(nl2, linha);
                nc2 = qMax(nc2, coluna);
            }
        }
        // The tag is rewritten just when the bounds differ: A1:D10 with a write in F12 becomes
        // A1:F12, while a write in C3 leaves it alone.
        if (nl2 > 0 && (!ok || vazia || nl1 != l1 || nc1 != c1 || nl2 != l2 || nc2 != c2)) {
            const QString ref = nl1 == nl2 && nc1 == nc2 ? referencia(nl1, nc1)
                                                         : referencia(nl1, nc1) + u':' + referencia(nl2, nc2);
            antes = xml.left(dimInicio) + u'<' + dimNomeQ + QStringLiteral(" ref=\"") + ref + QStringLiteral("\"/>")
                    + xml.mid(dimFim, sdInicio - dimFim);
        }
    }
    saida += antes;

    QString linhasXml;
    qsizetype cursor = sdFimAbertura;
    auto edicao = edicoes.begin();
    // Gathers the new rows that belong before row `ate`. The iterator moves forward through the
    // edits once; edits to rows the file has are passed over here, because the main loop hands
    // them to xmlLinha().
    auto proximaNova = [&](int ate) {
        for (; edicao != edicoes.end() && edicao->first < ate; ++edicao) {
            if (!linhas.count(edicao->first))
                linhasXml += xmlLinha(edicao->first, nullptr, &edicao->second);
        }
    };
    // A self-closing sheetData has no end tag to write before, so an opening and a closing tag are
    // put around the new rows.
    if (sdVazia) {
        proximaNova(INT_MAX);
        saida += u'<' + sdNomeQ + u'>' + linhasXml + QStringLiteral("</") + sdNomeQ + u'>';
        saida += xml.mid(sdFim);
        return saida;
    }
    saida += xml.mid(sdInicio, sdFimAbertura - sdInicio);
    // With rows 2 and 5 in the file and edits in 3, 5 and 9, this copies row 2, writes the new row
    // 3, then rebuilds row 5; row 9 is added after the loop.
    for (const auto& [numero, linha] : linhas) {
        proximaNova(numero);
        saida += linhasXml;
        linhasXml.clear();
        saida += xml.mid(cursor, linha.inicio - cursor);
        const auto novos = edicoes.find(numero);
        saida += xmlLinha(numero, &linha, novos == edicoes.end() ? nullptr : &novos->second);
        cursor = linha.fim;
    }
    proximaNova(INT_MAX);
    saida += linhasXml;
    saida += xml.mid(cursor);
    return saida;
}

// Makes the workbook ask for a full calculation when opened. It returns the very same text when
// the flag is already set, which lets salva() leave the part alone. Otherwise it changes the
// existing calcPr or inserts one where the schema's fixed order of elements allows it.
QString detalhe::FolhaXlsx::comCalculoAoAbrir(const QString& workbook) const
{
    // calcPr's place in the workbook: before the first of these.
    static const QStringList depois{QStringLiteral("oleSize"),        QStringLiteral("customWorkbookViews"),
                                    QStringLiteral("pivotCaches"),    QStringLiteral("smartTagPr"),
                                    QStringLiteral("smartTagTypes"),  QStringLiteral("webPublishing"),
                                    QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"),
                                    QStringLiteral("extLst")};
    QXmlStreamReader r(workbook);
    int nivel = 0;
    QString prefixoRaiz;
    qsizetype fimRaiz = -1;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::EndElement) {
            // Start of the root's end tag, the place for calcPr when nothing that must follow it
            // was found.
            if (--nivel == 0)
                fimRaiz = inicioDoElemento(workbook, r.characterOffset());
            continue;
        }
        if (tok != QXmlStreamReader::StartElement)
            continue;
        ++nivel;
        if (nivel == 1) {
            prefixoRaiz = prefixoDe(r.qualifiedName());
            continue;
        }
        if (nivel != 2)
            continue;
        const qint64 fimTag = r.characterOffset();
        const qsizetype inicio = inicioDoElemento(workbook, fimTag);
        if (r.name() == QLatin1String("calcPr")) {
            if (ehTexto1(r.attributes().value(QLatin1String("fullCalcOnLoad"))))
                return workbook;
            QXmlStreamAttributes atributos;
            for (const auto& a : r.attributes()) {
                if (a.qualifiedName() != QLatin1String("fullCalcOnLoad"))
                    atributos.append(a);
            }
            atributos.append(QStringLiteral("fullCalcOnLoad"), QStringLiteral("1"));
            // Replacing just the start tag must leave it self-closing or not as it was, because an
            // end tag further on stays in the text.
            const bool vazio = workbook.at(qsizetype(fimTag) - 2) == u'/';
            return workbook.left(inicio) + abertura(r.qualifiedName().toString(), r.namespaceDeclarations(), atributos, vazio)
                   + workbook.mid(qsizetype(fimTag));
        }
        if (depois.contains(r.name().toString())) {
            return workbook.left(inicio) + u'<' + prefixoRaiz + QStringLiteral("calcPr fullCalcOnLoad=\"1\"/>")
                   + workbook.mid(inicio);
        }
        r.skipCurrentElement();
        // skipCurrentElement() has taken the end tag as well, so the loop will not see it and the
        // level is lowered here.
        --nivel;
    }
    if (r.hasError() || fimRaiz < 0)
        danificado(caminho, parteWorkbook + QStringLiteral(": ") + r.errorString());
    return workbook.left(fimRaiz) + u'<' + prefixoRaiz + QStringLiteral("calcPr fullCalcOnLoad=\"1\"/>")
           + workbook.mid(fimRaiz);
}

// ---------------------------------------------------------------------------------------------------

Modelo Modelo::copia(const QString& modelo, const QString& destino)
{
    if (!QFileInfo(modelo).isFile())
        throw ErroPlanilha(QStringLiteral("Não foi encontrado o modelo %1.").arg(QDir::toNativeSeparators(modelo)));
    // Canonical paths see through links and different spellings of one file. The test has to come
    // before the removal below, which would otherwise delete the template itself.
    if (QFileInfo(destino).exists() && QFileInfo(destino).canonicalFilePath() == QFileInfo(modelo).canonicalFilePath())
        throw ErroPlanilha(QStringLiteral("A planilha não pode ser gravada sobre o próprio modelo %1.")
                               .arg(nomeArquivo(modelo)));
    // QFile::copy() does not replace an existing file, so the target goes first. That includes the
    // empty file geraDeModelo() creates to hold the name.
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está em uso ou protegido; feche-o e tente de novo.")
                               .arg(nomeArquivo(destino)));
    QFile origem(modelo);
    if (!origem.copy(destino))
        throw ErroPlanilha(QStringLiteral("Não foi possível copiar o modelo %1 para %2.")
                               .arg(nomeArquivo(modelo), QDir::toNativeSeparators(destino)),
                           origem.errorString());
    // The copy takes over the template's permissions; from a read-only template it would be
    // read-only too, and salva() could not write to it.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner | QFile::ReadOwner);
    return Modelo(destino);
}

// Opens a workbook already on disk, be it a copied template or a converted one. Nothing is written
// to it before salva().
Modelo::Modelo(const QString& caminho) : d(std::make_unique<detalhe::FolhaXlsx>())
{
    d->carrega(caminho);
}

// Defined here, where FolhaXlsx is a complete type, as the unique_ptr needs that to delete it. A
// moved-from Modelo holds a null pointer and may just be assigned to or destroyed.
Modelo::~Modelo() = default;
Modelo::Modelo(Modelo&&) noexcept = default;
Modelo& Modelo::operator=(Modelo&&) noexcept = default;

const QString& Modelo::caminho() const
{
    return d->caminho;
}

// Rows and columns count from 1, so row 18, column 5 is cell E18.
static void confereCelula(int linha, int coluna)
{
    if (linha < 1 || linha > detalhe::kMaxLinhas || coluna < 1 || coluna > detalhe::kMaxColunas)
        throw ErroPlanilha(QStringLiteral("A célula da linha %1, coluna %2 está fora dos limites da planilha.")
                               .arg(linha).arg(coluna));
}

// A pending write hides what the file holds, also when it emptied the cell: the answer is then an
// invalid value, not the old one. A formula gives its cached result, which does not follow writes
// made since loading.
QVariant Modelo::valor(int linha, int coluna) const
{
    confereCelula(linha, coluna);
    const auto l = d->edicoes.find(linha);
    if (l != d->edicoes.end()) {
        const auto c = l->second.find(coluna);
        if (c != l->second.end())
            return c->second;
    }
    const detalhe::FolhaXlsx::Celula* c = d->celula(linha, coluna);
    return c ? d->valorDe(*c, true) : QVariant();
}

// Checks and normalises before storing, so a call that throws leaves the pending edits as they
// were. An ordinary formula may be replaced; one that feeds other cells may not. The file itself
// stays untouched until salva().
void Modelo::escreve(int linha, int coluna, const QVariant& valor)
{
    confereCelula(linha, coluna);
    const QString ref = referencia(linha, coluna);
    if (const detalhe::FolhaXlsx::Celula* c = d->celula(linha, coluna); c && c->temFormula) {
        if (c->tipoFormula == QLatin1String("array") || c->tipoFormula == QLatin1String("dataTable")
            || (c->tipoFormula == QLatin1String("shared") && c->formulaComRef))
            throw ErroPlanilha(QStringLiteral("A célula %1 do modelo contém uma fórmula da qual outras células "
                                              "dependem e não pode ser alterada.").arg(ref));
    }

    // Normalised to what a cell holds: nothing, bool, a number, text, or a date from 1900 on.
    QVariant v;
    // An invalid or null value leaves v invalid, which empties the cell but keeps its style.
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.typeId()) {
        case QMetaType::Bool:
            v = valor.toBool();
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            // NaN marks a date that has no serial number. It is stored as text instead, so 5 July
            // 1850 is written "05/07/1850".
            if (std::isnan(detalhe::paraSerial(valor, d->sistema1904))) {
                v = valor.typeId() == QMetaType::QDate ? valor.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                       : valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
            } else {
                v = valor;
            }
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        case QMetaType::Long: case QMetaType::ULong: {
            // Numbers are stored as double, as a cell does, so integers beyond 2^53 may be
            // rounded.
            const double x = valor.toDouble();
            if (!std::isfinite(x))
                throw ErroPlanilha(QStringLiteral("O valor da célula %1 não é um número válido.").arg(ref));
            v = x;
            break;
        }
        default: {
            const QString texto = valor.toString();
            // size() counts UTF-16 units, so a character outside the basic plane counts as two.
            if (texto.size() > 32767)
                throw ErroPlanilha(QStringLiteral("O texto da célula %1 passa de 32.767 caracteres, o máximo de "
                                                  "uma célula.").arg(ref));
            // Empty text is stored as no value; xmlCelula() looks at the first and last character
            // and depends on this.
            if (!texto.isEmpty())
                v = texto;
        }
        }
    }
    if (const detalhe::FolhaXlsx::Celula* c = d->celula(linha, coluna); c && c->temFormula)
        d->sobrescreveuFormula = true;
    // A later write to the same cell replaces the earlier one.
    d->edicoes[linha][coluna] = v;
}

// Adds to what the cell holds now, pending writes included, and returns the total: on a cell with
// 10, two calls with 1 give 11 and then 12. An empty cell counts as 0, and a total that is not
// finite is refused by escreve().
double Modelo::soma(int linha, int coluna, double parcela)
{
    confereCelula(linha, coluna);
    QVariant atual;
    const auto l = d->edicoes.find(linha);
    if (l != d->edicoes.end() && l->second.count(coluna)) {
        // A date waiting to be written is turned into its serial number, so that it adds up just
        // like a date read from the file.
        atual = l->second.at(coluna);
        const auto tipo = atual.typeId();
        if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime || tipo == QMetaType::QTime)
            atual = detalhe::paraSerial(atual, d->sistema1904);
    } else if (const detalhe::FolhaXlsx::Celula* c = d->celula(linha, coluna)) {
        // Read without the date conversion, so a date gives its serial. For a formula this is the
        // cached result, and the total then takes the formula's place.
        atual = d->valorDe(*c, false);
    }
    double numero = 0;
    if (atual.typeId() == QMetaType::Double) {
        numero = atual.toDouble();
    } else if (atual.typeId() == QMetaType::QString) {
        const QString texto = atual.toString().trimmed();
        bool ok = texto.isEmpty();
        // The form with a decimal point is tried first, then the Brazilian one: "1.234,50" fails
        // the first because of the comma and reads as 1234.5 in the second. Blank text counts as
        // 0.
        if (!ok)
            numero = texto.toDouble(&ok);
        if (!ok)
            numero = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
        if (!ok)
            throw ErroPlanilha(QStringLiteral("A célula %1 contém \"%2\", que não é um número; não é possível "
                                              "somar a ela.").arg(referencia(linha, coluna), texto));
    } else if (atual.isValid()) {
        throw ErroPlanilha(QStringLiteral("A célula %1 não contém um número; não é possível somar a ela.")
                               .arg(referencia(linha, coluna)));
    }
    const double resultado = numero + parcela;
    escreve(linha, coluna, resultado);
    return resultado;
}

// Writes the pending edits to the file in one go, then reloads it. Until this is called, the edits
// exist in memory alone.
void Modelo::salva()
{
    if (d->edicoes.empty())
        return;
    // Finds the start of an f element with or without a prefix. The character after the name must
    // be a space, a slash or the closing bracket, so longer names beginning with f do not match.
    static const QRegularExpression formula(QStringLiteral(R"(<(?:[A-Za-z_][\w.\-]*:)?f[\s/>])"));
    // Built before the package is opened for writing, so that an error in the merge leaves the
    // file as it was.
    const QString folha = d->novoXml();
    {
        // Lives in a block of its own so that it is gone before the same file is opened again
        // below.
        Pacote pacote(d->caminho, Pacote::Modo::Escrita);
        pacote.substitui(d->parteFolha, folha.toUtf8());

        bool temFormulas = folha.contains(formula);
        // Formulas on other sheets may use the cells written here, and their cached results stay
        // in place, so one such sheet is enough to ask for the calculation. The search stops
        // reading parts at the first hit.
        for (const QString& outra : d->partesFolhas) {
            if (!temFormulas && outra != d->parteFolha && pacote.contem(outra))
                temFormulas = QString::fromUtf8(pacote.le(outra)).contains(formula);
        }
        if (temFormulas) {
            const QString workbook = QString::fromUtf8(pacote.le(d->parteWorkbook));
            const QString novo = d->comCalculoAoAbrir(workbook);
            if (novo != workbook)
                pacote.substitui(d->parteWorkbook, novo.toUtf8());
        }
        // A chain that names a cell which no longer holds a formula makes Excel repair the file.
        if (d->sobrescreveuFormula && !d->parteCalcChain.isEmpty() && pacote.contem(d->parteCalcChain)) {
            // The chain leaves in three places: the part, the workbook's relationship to it, and
            // its content type. Leaving either of the last two would name a part that is no longer
            // there.
            const QString cadeia = d->parteCalcChain;
            pacote.remove(cadeia);
            const QString partRels = detalhe::parteDeRelacoes(d->parteWorkbook);
            const QString rels = QString::fromUtf8(pacote.le(partRels));
            pacote.substitui(partRels, semElementos(rels, [](const QXmlStreamReader& r) {
                                 return r.name() == QLatin1String("Relationship")
                                        && r.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/calcChain"));
                             }).toUtf8());
            const QString tipos = QString::fromUtf8(pacote.le(QStringLiteral("[Content_Types].xml")));
            pacote.substitui(QStringLiteral("[Content_Types].xml"),
                             semElementos(tipos, [&](const QXmlStreamReader& r) {
                                 // Content types name parts with a leading slash, which the stored
                                 // name lacks, and part names are compared without regard to case.
                                 return r.name() == QLatin1String("Override")
                                        && r.attributes().value(QLatin1String("PartName")).compare(
                                               u'/' + cadeia, Qt::CaseInsensitive) == 0;
                             }).toUtf8());
        }
        pacote.grava();
    }
    // Start again from the file as written, so that later writes work on what is now there.
    auto novo = std::make_unique<detalhe::FolhaXlsx>();
    // Loaded into a separate object first: should this throw, the present one stays whole. The new
    // one starts with no pending edits and with offsets that fit the new text.
    novo->carrega(d->caminho);
    d = std::move(novo);
}

// ---------------------------------------------------------------------------------------------------
// Reading a user's .xlsx file: the workbook parts as for a template, then the first sheet as a stream,
// one row at a time, without keeping its text.

namespace {

// "F32" -> column 6; a reference past XFD or row 1,048,576 is beyond the sheet, anything else damage.
int colunaDaReferencia(QStringView ref, int linha, const QString& caminho)
{
    int l = 0, coluna = 0;
    if (leReferencia(ref, l, coluna))
        return coluna;
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128)
        ++i;
    const qsizetype letras = i;
    while (i < ref.size() && ref[i].isDigit() && ref[i].unicode() < 128)
        ++i;
    // Letters then digits up to the very end is a well-formed reference that is too large, such as
    // "XFE1". "A1B" stops at its second letter and counts as damage.
    if (letras > 0 && i > letras && i == ref.size())
        detalhe::foraDaFolha(caminho, QStringLiteral("linha %1: célula %2").arg(linha).arg(ref.left(32)));
    detalhe::ilegivel(caminho, QStringLiteral("linha %1: referência inválida %2").arg(linha).arg(ref.left(32)));
}

}  // namespace

// Hands over the first worksheet's rows in order. False means the receiver asked to stop, true
// that the sheet was read to its end. Errors are thrown as they are met, so rows may already have
// been delivered by then.
bool detalhe::leLinhasXlsx(const Pacote& pacote, Entrega& entrega)
{
    FolhaXlsx folha;
    // Set before leWorkbook(), which puts it in its messages. leFolha() is not called on this
    // object, so its xml and rows stay empty.
    folha.caminho = pacote.caminho();
    const QString& caminho = folha.caminho;
    folha.leWorkbook(pacote);

    const auto fluxo = pacote.abre(folha.parteFolha, limitesDeParte(false));
    QXmlStreamReader r(fluxo.get());
    LinhaLida linha;
    int nivel = 0, ultimaLinha = 0, ultimaColuna = 0;
    bool emDados = false, emLinha = false, temDados = false;
    QString tipo, estilo, v, textoInline;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::EndElement) {
            // The level is lowered after this test, so 3 is still the row that is closing. A row
            // without values is not delivered, and the receiver must go by the row's number
            // instead of counting.
            if (emLinha && nivel == 3) {
                emLinha = false;
                if (!linha.celulas.isEmpty() && !entrega.entrega(linha))
                    return false;
            } else if (emDados && nivel == 2) {
                emDados = false;
            }
            --nivel;
            continue;
        }
        if (tok != QXmlStreamReader::StartElement)
            continue;
        ++nivel;
        if (nivel == 2 && r.name() == QLatin1String("sheetData")) {
            emDados = temDados = true;
        } else if (emDados && nivel == 3 && r.name() == QLatin1String("row")) {
            const QStringView rAttr = r.attributes().value(QLatin1String("r"));
            qint64 numero = ultimaLinha + 1;
            if (!rAttr.isEmpty()) {
                bool ok = false;
                // Read as 64 bits so that a number too large for int is reported as beyond the
                // sheet; it is narrowed once the limit has been checked.
                numero = rAttr.toLongLong(&ok);
                if (!ok)
                    ilegivel(caminho, QStringLiteral("linha inválida %1").arg(rAttr.left(32)));
            }
            if (numero > limite::kLinhas)
                foraDaFolha(caminho, QStringLiteral("linha %1").arg(numero));
            if (numero <= ultimaLinha)
                ilegivel(caminho, QStringLiteral("linhas fora de ordem na folha: %1 depois de %2").arg(numero).arg(ultimaLinha));
            ultimaLinha = int(numero);
            ultimaColuna = 0;
            linha.numero = ultimaLinha;
            linha.celulas.clear();
            emLinha = true;
        } else if (emLinha && nivel == 4 && r.name() == QLatin1String("c")) {
            const auto atributos = r.attributes();
            tipo = atributos.value(QLatin1String("t")).toString();
            estilo = atributos.value(QLatin1String("s")).toString();
            const QStringView ref = atributos.value(QLatin1String("r"));
            const int coluna = ref.isEmpty() ? ultimaColuna + 1 : colunaDaReferencia(ref, ultimaLinha, caminho);
            if (coluna > limite::kColunas)
                foraDaFolha(caminho, QStringLiteral("linha %1, coluna %2").arg(ultimaLinha).arg(coluna));
            if (coluna <= ultimaColuna)
                ilegivel(caminho, QStringLiteral("células fora de ordem na linha %1").arg(ultimaLinha));
            ultimaColuna = coluna;
            // The strings are reused from cell to cell; without this a cell lacking a v element
            // would show the value of the one before.
            v.clear();
            textoInline.clear();
            // The cell's content, up to its end: value, inline string; a formula keeps its result in <v>.
            while (!r.atEnd()) {
                const auto t = r.readNext();
                // Child elements are consumed up to their own end tags below, so an end tag seen
                // here is the cell's.
                if (t == QXmlStreamReader::EndElement)
                    break;
                if (t != QXmlStreamReader::StartElement)
                    continue;
                if (r.name() == QLatin1String("v"))
                    v = textoDoElemento(r, caminho);
                else if (r.name() == QLatin1String("is"))
                    textoInline = textoDoItem(r, caminho);
                else
                    r.skipCurrentElement();
            }
            // The cell's end tag was read by the inner loop, so its level is taken off here.
            --nivel;
            // A cell cut off by an error may hold part of a text or number, so it is dropped and
            // the error is reported after the loop.
            if (r.hasError())
                break;
            QVariant valor = folha.valorDe(tipo, estilo, v, textoInline, true);
            // Empty cells are left out, so the columns in a delivered row can have gaps and the
            // position in the list is not the column.
            if (valor.isValid())
                linha.celulas.append({coluna, std::move(valor)});
        }
    }
    if (r.hasError())
        falhaXml(caminho, r, *fluxo);
    // Tells a sheet that has no data section at all, which is damage, from one whose section is
    // empty, which is valid and delivers no rows.
    if (!temDados)
        ilegivel(caminho, QStringLiteral("folha sem sheetData"));
    return true;
}

}  // namespace qv::planilha
