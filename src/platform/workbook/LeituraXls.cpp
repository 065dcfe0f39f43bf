// The first worksheet of a legacy .xls file (BIFF5, Excel 5/95, and BIFF8, Excel 97 to 2003), read here
// rather than with FreeXL: FreeXL trusts what the file says (it allocates rows x columns cells as the
// sheet's dimension record claims, with a product that overflows, and parses every sheet at opening),
// so a small hostile file could end the program. Every number this reader takes from the file is
// checked against what the file really holds before it is used, and nothing is sized from a claim.
//
// Two layers: the compound file (the sectors, their chains and the directory that hold the workbook
// stream) and the records of the workbook stream (the workbook's globals: shared texts, formats, date
// system, the sheets; then the first worksheet's cells).

#include "platform/workbook/Celulas.h"
#include "platform/workbook/LeituraInterna.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace qv::planilha::detalhe {

namespace {

// Puts the number together byte by byte, low byte first, so it works at odd offsets in the stream
// and on any byte order: the bytes 34 12 give 0x1234. It checks no length; the caller must know
// that two bytes are there.
quint16 u16(const uchar* p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 u32(const uchar* p)
{
    // Each byte is widened to 32 bits before its shift; without the cast, p[3] << 24 would be done
    // in a signed int and could reach its sign bit.
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

double f64(const uchar* p)
{
    // The eight bytes are joined as an integer and copied into the double, since a cast of the
    // pointer would break the alignment and aliasing rules.
    const quint64 bits = quint64(u32(p)) | quint64(u32(p + 4)) << 32;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// ---------------------------------------------------------------------------------------------------
// The compound file.

constexpr quint32 kFimDeCadeia = 0xFFFFFFFE;
// It serves in two places: in the directory it means that an entry has no sibling or child, and as
// the start of a chain it means that there is no chain.
constexpr quint32 kSemEntrada = 0xFFFFFFFF;
constexpr quint32 kMiniSetor = 64;

// Gives the streams of a compound file by name. The object keeps a pointer to the caller's bytes
// and a reference to the caller's path, so both must outlive it; the streams it returns are copies
// of their own.
class ArquivoComposto {
public:
    ArquivoComposto(const uchar* dados, qint64 tamanho, const QString& caminho)
        : d_(dados), n_(tamanho), caminho_(caminho)
    {
        // The header takes 512 bytes: the last field read from it is the list of 109 table sectors
        // at offset 76, and 76 + 109 * 4 = 512. With this check the constructor and leFat() can
        // read the header without further tests.
        if (n_ < 512)
            falha(QStringLiteral("cabeçalho incompleto"));
        const uchar* h = d_;
        const quint16 deslocamento = u16(h + 30);
        // Byte order mark, sector size (2^9 = 512 or 2^12 = 4096 bytes) and mini sector size (2^6
        // = 64, which kMiniSetor takes for granted). The shift is held to these two values before
        // it is used to compute tamSetor_.
        if (u16(h + 28) != 0xFFFE || (deslocamento != 9 && deslocamento != 12) || u16(h + 32) != 6)
            falha(QStringLiteral("cabeçalho inválido"));
        tamSetor_ = qint64(1) << deslocamento;
        // The header fills the place of one whole sector, also when sectors have 4096 bytes. A
        // file of 2600 bytes with sectors of 512 has (2600 - 512) / 512 = 4 sectors; the bytes
        // left over at the end belong to none.
        nSetores_ = n_ > tamSetor_ ? (n_ - tamSetor_) / tamSetor_ : 0;  // whole sectors after the header
        corte_ = u32(h + 56);

        // The order matters: the directory is found by following a chain in fat_, its first entry
        // (the root) tells where the mini stream is, and filhosDaRaiz() needs the entries in
        // place.
        leFat();
        leDiretorio(u32(h + 48));
        const Entrada& raiz = entradas_[0];
        if (raiz.tipo != 5)
            falha(QStringLiteral("diretório sem raiz"));
        // A workbook without small streams may have no mini stream. miniFluxo_ and miniFat_ then
        // stay empty, and leCadeia() refuses a non-empty stream that claims to lie there, because
        // its first sector is already past the empty table.
        if (raiz.tamanho > 0 && raiz.inicio != kFimDeCadeia && raiz.inicio != kSemEntrada) {
            miniFluxo_ = leCadeia(raiz.inicio, raiz.tamanho, fat_, tamSetor_, nullptr);
            // Only the entries for sectors the mini stream holds are kept.
            const qint64 maximo = miniFluxo_.size() / kMiniSetor + 1;
            const qint64 porSetor = tamSetor_ / 4;
            // The table of the mini stream is itself stored in ordinary sectors, so its chain is
            // followed in fat_, while the numbers it holds count sectors of 64 bytes inside
            // miniFluxo_.
            for (const quint32 s : segue(u32(h + 60), fat_)) {
                const uchar* p = setor(s);
                for (qint64 i = 0; i < porSetor && qint64(miniFat_.size()) < maximo; ++i)
                    miniFat_.push_back(u32(p + 4 * i));
            }
        }
        filhosDaRaiz();
    }

    // The stream of that name among the root's children (the name compared without regard to case).
    bool tem(QStringView nome) const { return busca(nome) >= 0; }

    QByteArray fluxo(QStringView nome) const
    {
        // A name that is not there gives an empty array, the same as a stream of zero bytes;
        // fluxoDoLivro() treats the two alike.
        const int i = busca(nome);
        if (i < 0)
            return {};
        const Entrada& e = entradas_[size_t(i)];
        // The size alone decides where a stream lies. With a cutoff of 4096, a stream of 4095
        // bytes is read from the mini stream in pieces of 64 bytes, and one of 4096 from the
        // file's own sectors.
        if (e.tamanho < corte_)
            return leCadeia(e.inicio, e.tamanho, miniFat_, kMiniSetor, &miniFluxo_);
        return leCadeia(e.inicio, e.tamanho, fat_, tamSetor_, nullptr);
    }

private:
    // One directory entry. The links to siblings and child are indexes into entradas_, not
    // positions in the file; of the types, the code uses 5 (the root) and 2 (a stream).
    struct Entrada {
        QString nome;
        quint8 tipo = 0;
        quint32 esquerda = kSemEntrada, direita = kSemEntrada, filho = kSemEntrada;
        quint32 inicio = kFimDeCadeia;
        quint64 tamanho = 0;
    };

    [[noreturn]] void falha(const QString& detalhe) const { ilegivel(caminho_, QStringLiteral("xls: ") + detalhe); }

    const uchar* setor(quint32 s) const
    {
        // Sector 0 comes right after the header, hence the + 1: with sectors of 512 bytes, sector
        // 3 starts at byte 2048. The sum is done in 64 bits, so even the number 0xFFFFFFFF is
        // computed without overflow and then refused.
        const qint64 inicio = (qint64(s) + 1) * tamSetor_;
        if (qint64(s) >= nSetores_ || inicio + tamSetor_ > n_)
            falha(QStringLiteral("setor %1 fora do arquivo").arg(s));
        return d_ + inicio;
    }

    // The sectors of a chain; a chain that goes back to a sector it passed is damage (it would never end).
    std::vector<quint32> segue(quint32 s, const std::vector<quint32>& tabela) const
    {
        std::vector<quint32> cadeia;
        if (s == kSemEntrada)
            return cadeia;  // what some writers put for "none"
        // One mark per table entry bounds the walk: a chain can't be longer than the table. This
        // way of reading suits the directory and the mini table, whose length is known only from
        // their chain; leCadeia() goes by a byte count instead.
        std::vector<bool> visto(tabela.size(), false);
        while (s != kFimDeCadeia) {
            // The range test comes first, since visto[s] may be read only for a number inside the
            // table. It also catches the special markers other than the end of chain, which are
            // far above any sector number a file within the size limit can have.
            if (s >= tabela.size() || visto[s])
                falha(QStringLiteral("cadeia de setores inválida"));
            visto[s] = true;
            cadeia.push_back(s);
            s = tabela[s];
        }
        return cadeia;
    }

    // `tamanho` bytes from a chain of sectors of the file (mini == nullptr) or of the mini stream.
    QByteArray leCadeia(quint32 s, quint64 tamanho, const std::vector<quint32>& tabela, qint64 tamanhoSetor,
                        const QByteArray* mini) const
    {
        const qint64 disponivel = mini ? mini->size() : n_;
        // The claimed size is compared before the buffer is made, so the memory taken is at most
        // that of the file or the mini stream. The comparison is unsigned because a 64-bit size
        // with its top bit set would turn negative as a qint64 and pass.
        if (tamanho > quint64(disponivel))
            falha(QStringLiteral("fluxo de %1 bytes maior que o arquivo").arg(tamanho));
        QByteArray saida;
        saida.resize(qsizetype(tamanho));
        qint64 feito = 0;
        std::vector<bool> visto(tabela.size(), false);
        // The byte count ends the loop, not the end of the chain: sectors chained beyond the size
        // are ignored, and a size of zero returns at once without looking at the first sector. A
        // chain that ends before the size is reached is refused.
        while (feito < qint64(tamanho)) {
            if (s == kFimDeCadeia || s >= tabela.size() || visto[s])
                falha(QStringLiteral("cadeia de setores inválida ou curta"));
            visto[s] = true;
            // The last sector is copied only in part: 1000 bytes in sectors of 512 are copied as
            // 512 and then 488.
            const qint64 n = std::min<qint64>(tamanhoSetor, qint64(tamanho) - feito);
            if (mini) {
                const qint64 inicio = qint64(s) * tamanhoSetor;
                // The mini stream may end in the middle of a mini sector, so what must fit is the
                // n bytes wanted, not a full 64.
                if (inicio + n > mini->size())
                    falha(QStringLiteral("setor curto %1 fora do fluxo").arg(s));
                std::memcpy(saida.data() + feito, mini->constData() + inicio, size_t(n));
            } else {
                std::memcpy(saida.data() + feito, setor(s), size_t(n));
            }
            feito += n;
            s = tabela[s];
        }
        return saida;
    }

    // The allocation table: its sectors are listed in the header (109) and then in a chain of DIFAT
    // sectors. Entries for sectors past the end of the file are not kept.
    void leFat()
    {
        const uchar* h = d_;
        const quint32 nFat = u32(h + 44);
        // Each table sector is a sector of the file, so a count above the number of sectors can't
        // be true. This also bounds setoresFat, which the loops below fill up to nFat.
        if (qint64(nFat) > nSetores_)
            falha(QStringLiteral("%1 setores de alocação num arquivo de %2").arg(nFat).arg(nSetores_));
        std::vector<quint32> setoresFat;
        for (quint32 i = 0; i < std::min<quint32>(nFat, 109); ++i)
            setoresFat.push_back(u32(h + 76 + 4 * i));
        quint32 difat = u32(h + 68);
        qint64 voltas = 0;
        // The last four bytes of a DIFAT sector hold the number of the next one, so a sector of
        // 512 bytes lists 127 table sectors and not 128.
        const qint64 porSetor = tamSetor_ / 4 - 1;
        while (setoresFat.size() < nFat && difat != kFimDeCadeia && difat != kSemEntrada) {
            // A count of turns is enough to stop a DIFAT chain that runs in a circle: no honest
            // chain has more sectors than the file.
            if (++voltas > nSetores_)
                falha(QStringLiteral("cadeia DIFAT inválida"));
            const uchar* p = setor(difat);
            for (qint64 i = 0; i < porSetor && setoresFat.size() < nFat; ++i)
                setoresFat.push_back(u32(p + 4 * i));
            difat = u32(p + 4 * porSetor);
        }
        const qint64 porFat = tamSetor_ / 4;
        fat_.reserve(size_t(std::min<qint64>(qint64(setoresFat.size()) * porFat, nSetores_)));
        // The sectors are appended in the order they are listed, because the position of an entry
        // in fat_ is the number of the sector it describes. Skipping a sector that can't be read
        // would shift all entries after it; setor() refuses the file instead.
        for (const quint32 s : setoresFat) {
            const uchar* p = setor(s);
            for (qint64 i = 0; i < porFat && qint64(fat_.size()) < nSetores_; ++i)
                fat_.push_back(u32(p + 4 * i));
        }
    }

    void leDiretorio(quint32 inicio)
    {
        const std::vector<quint32> cadeia = segue(inicio, fat_);
        if (cadeia.empty())
            falha(QStringLiteral("diretório vazio"));
        // A directory entry takes 128 bytes: 4 entries in a sector of 512 bytes, 32 in one of
        // 4096.
        const qint64 porSetor = tamSetor_ / 128;
        // A workbook has a handful of entries, a few thousand with embedded objects.
        constexpr qint64 kMaximoEntradas = 65536;
        if (qint64(cadeia.size()) * porSetor > kMaximoEntradas)
            grandeDemais(caminho_, QStringLiteral("xls: diretório de mais de %1 entradas").arg(kMaximoEntradas));
        entradas_.reserve(cadeia.size() * size_t(porSetor));
        for (const quint32 s : cadeia) {
            const uchar* p = setor(s);
            for (qint64 i = 0; i < porSetor; ++i) {
                const uchar* e = p + 128 * i;
                Entrada entrada;
                // The length is in bytes and includes the closing zero; the name's field has 64
                // bytes, so a larger claim is cut to that. "Book" is stored with length 10: four
                // characters and the zero that ends the loop.
                const int bytes = std::min<int>(u16(e + 64), 64);
                for (int c = 0; c + 1 < bytes; c += 2) {
                    const char16_t ch = u16(e + c);
                    if (ch == 0)
                        break;
                    entrada.nome += QChar(ch);
                }
                entrada.tipo = e[66];
                entrada.esquerda = u32(e + 68);
                entrada.direita = u32(e + 72);
                entrada.filho = u32(e + 76);
                entrada.inicio = u32(e + 116);
                // In a file with sectors of 512 bytes only the low half of the size is used; the
                // upper half counts only with sectors of 4096 bytes.
                entrada.tamanho = tamSetor_ == 512 ? u32(e + 120) : (quint64(u32(e + 120)) | quint64(u32(e + 124)) << 32);
                // Unused entries are kept as well, since the links between entries are indexes
                // into this list; leaving one out would make the later links point to the wrong
                // entry.
                entradas_.push_back(std::move(entrada));
            }
        }
    }

    // The root's children are a tree of siblings under its child entry; each entry is visited once.
    void filhosDaRaiz()
    {
        // The tree is walked with a stack of its own instead of recursion, so a degenerate tree of
        // thousands of levels doesn't use up the call stack. The links of entries without siblings
        // (kSemEntrada) fall out at the range test. The child links of the entries found are not
        // followed, so streams inside a sub-storage are not seen.
        std::vector<bool> visto(entradas_.size(), false);
        std::vector<quint32> pilha{entradas_[0].filho};
        while (!pilha.empty()) {
            const quint32 i = pilha.back();
            pilha.pop_back();
            if (i >= entradas_.size() || visto[i])
                continue;
            visto[i] = true;
            filhos_.push_back(int(i));
            pilha.push_back(entradas_[i].esquerda);
            pilha.push_back(entradas_[i].direita);
        }
    }

    int busca(QStringView nome) const
    {
        for (const int i : filhos_) {
            const Entrada& e = entradas_[size_t(i)];
            // Only streams count: a storage with the same name is passed over. The result is an
            // index into entradas_, with -1 for none.
            if (e.tipo == 2 && nome.compare(e.nome, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    const uchar* d_;
    qint64 n_;
    const QString& caminho_;
    qint64 tamSetor_ = 512;
    qint64 nSetores_ = 0;
    quint32 corte_ = 4096;
    std::vector<quint32> fat_, miniFat_;
    std::vector<Entrada> entradas_;
    std::vector<int> filhos_;
    QByteArray miniFluxo_;
};

// ---------------------------------------------------------------------------------------------------
// The records of the workbook stream.

enum : quint16 {
    kBof = 0x0809, kEof = 0x000A, kFilepass = 0x002F, kCodepage = 0x0042, kDatemode = 0x0022,
    kFormat = 0x041E, kXf = 0x00E0, kSst = 0x00FC, kContinue = 0x003C, kBoundsheet = 0x0085,
    kNumber = 0x0203, kRk = 0x027E, kMulrk = 0x00BD, kLabelsst = 0x00FD, kLabel = 0x0204, kRstring = 0x00D6,
    kBoolerr = 0x0205, kFormula = 0x0006, kString = 0x0207, kBlank = 0x0201, kMulblank = 0x00BE,
    kFont = 0x0031, kPalette = 0x0092, kColinfo = 0x007D, kRow = 0x0208, kMergedcells = 0x00E5,
};

// A record's place in the stream, as offsets and not pointers. Its header of four bytes (type,
// size) lies just before `dados`, which entregaOrdenada() uses to find the record again.
struct Registro {
    quint16 tipo = 0;
    qint64 dados = 0;  // where its data starts in the stream
    qint64 tamanho = 0;
};

// Bytes that continue over the records that follow a record (CONTINUE), as long texts and the shared
// texts do. Reads never go past the last chunk.
class Trechos {
public:
    // Only the pointer is kept, so the bytes must stay in place while the chunks are read. Chunks
    // are added first and read afterwards, in one forward pass.
    void junta(const uchar* p, qint64 n) { pedacos_.push_back({p, n}); }

    bool u8(quint8& v) { return le(&v, 1); }
    // Goes through le(), so the two bytes may lie on both sides of a chunk's end.
    bool u16(quint16& v)
    {
        uchar b[2];
        if (!le(b, 2))
            return false;
        v = detalhe::u16(b);
        return true;
    }
    bool u32(quint32& v)
    {
        uchar b[4];
        if (!le(b, 4))
            return false;
        v = detalhe::u32(b);
        return true;
    }
    bool pula(qint64 n) { return le(nullptr, n); }
    // Steps over used up and empty chunks before it answers; otherwise a reading that stopped
    // exactly at a chunk's end would seem to have more to read.
    bool fim()
    {
        avanca();
        return atual_ >= pedacos_.size();
    }

    // `n` characters of a text, one byte (the low byte of UTF-16) or two each as `alto` says. Where the
    // characters go on into the next chunk, that chunk opens with a byte of flags saying which again.
    bool caracteres(qint64 n, bool alto, QString& saida)
    {
        while (n > 0) {
            if (atual_ >= pedacos_.size())
                return false;
            const auto& [p, tam] = pedacos_[atual_];
            // The step to the next chunk is done here and not by avanca(), because the flags byte
            // at its start must be taken out of the text. For 10 characters with 6 single bytes
            // left, 6 are read here; if the next chunk then opens with flags 1, the other 4 take 8
            // bytes.
            if (posicao_ >= tam) {
                ++atual_;
                posicao_ = 0;
                quint8 flags = 0;
                if (!u8(flags))
                    return false;
                alto = flags & 0x01;
                continue;
            }
            const int largura = alto ? 2 : 1;
            // The number of characters is bounded by the bytes present in this chunk, so the
            // reserve below follows the file's real content and not the length the text claims.
            const qint64 k = std::min(n, (tam - posicao_) / largura);
            if (k == 0)
                return false;  // half a character before the chunk ends
            saida.reserve(saida.size() + k);
            for (qint64 i = 0; i < k; ++i) {
                const uchar* c = p + posicao_ + i * largura;
                saida += QChar(alto ? detalhe::u16(c) : char16_t(*c));
            }
            posicao_ += k * largura;
            n -= k;
        }
        return true;
    }

private:
    void avanca()
    {
        while (atual_ < pedacos_.size() && posicao_ >= pedacos_[atual_].second) {
            ++atual_;
            posicao_ = 0;
        }
    }

    // Copies n bytes across as many chunks as needed; with a null destination it only moves on,
    // which is what pula() uses. When the chunks run out it returns false with part of the bytes
    // already consumed, so the caller must give up this run of chunks.
    bool le(void* destino, qint64 n)
    {
        auto* d = static_cast<uchar*>(destino);
        while (n > 0) {
            avanca();
            if (atual_ >= pedacos_.size())
                return false;
            const auto& [p, tam] = pedacos_[atual_];
            const qint64 k = std::min(n, tam - posicao_);
            if (d) {
                std::memcpy(d, p + posicao_, size_t(k));
                d += k;
            }
            posicao_ += k;
            n -= k;
        }
        return true;
    }

    std::vector<std::pair<const uchar*, qint64>> pedacos_;
    size_t atual_ = 0;
    qint64 posicao_ = 0;
};

// A text of BIFF8 (XLUnicodeRichExtendedString): length, flags, optional run and extension sizes, the
// characters, then the runs and the extension, skipped.
bool textoBiff8(Trechos& t, QString& saida)
{
    quint16 n = 0, runs = 0;
    quint8 flags = 0;
    quint32 extensao = 0;
    if (!t.u16(n) || !t.u8(flags))
        return false;
    // The optional fields come in this order, the count of runs before the size of the extension,
    // and both before the characters. Testing the flags in another order would read one field as
    // the other.
    if ((flags & 0x08) && !t.u16(runs))
        return false;
    if ((flags & 0x04) && !t.u32(extensao))
        return false;
    if (!t.caracteres(n, flags & 0x01, saida))
        return false;
    // The runs (4 bytes each) and the extension are of no use here but must be passed over,
    // because in the shared texts the next text starts right after them. On failure `saida` may
    // already hold part of the text.
    return t.pula(qint64(runs) * 4) && t.pula(extensao);
}

// The decoder for the code page of a BIFF5 workbook's 8-bit texts; Latin-1 when there is none.
QString nomeDaPaginaDeCodigo(quint16 pagina)
{
    switch (pagina) {
    case 0x8000:
    case 10000:
        return QStringLiteral("macintosh");
    case 0x8001:
        return QStringLiteral("windows-1252");
    case 932:
        return QStringLiteral("Shift_JIS");
    case 936:
        return QStringLiteral("GBK");
    case 949:
        return QStringLiteral("windows-949");
    case 950:
        return QStringLiteral("Big5");
    default:
        break;
    }
    if (pagina == 874 || (pagina >= 1250 && pagina <= 1258))
        return QStringLiteral("windows-%1").arg(pagina);
    // The other pages are tried under their IBM name, as "IBM850" for 850. A name that
    // QStringDecoder doesn't know gives an invalid decoder, and texto8() then reads the text as
    // Latin-1.
    return QStringLiteral("IBM%1").arg(pagina);
}

QString textoDeErro(quint8 codigo)
{
    // The codes are those of the file format; a code outside the list is shown as "#N/A", so the
    // cell still reads as an error and not as empty.
    switch (codigo) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#N/A");
    }
}

// Unpacks a number kept in 32 bits. Bit 1 tells a signed integer of 30 bits from the upper 30 bits
// of a double, and bit 0 asks for a division by 100. So 495 (binary 111101111) is 495 >> 2 = 123,
// divided by 100: 1.23; and 0x3FF00000 is the double 1.0.
double deRk(quint32 rk)
{
    double x;
    if (rk & 0x02) {
        // The cast to a signed type comes before the shift, so that negative integers keep their
        // sign.
        x = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&x, &bits, sizeof x);
    }
    return (rk & 0x01) ? x / 100 : x;
}

// Excel's colours 8 to 63 until a PALETTE record replaces them (0 to 7 are the first eight again).
constexpr std::array<QRgb, 56> kPaletaPadrao{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080,
    0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080,
    0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF,
    0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00,
    0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399,
    0x333333};

// A border's line style as the XF record numbers it (0 to 13).
Formato::Borda bordaXls(unsigned estilo)
{
    using B = Formato::Borda;
    // The order is the file's numbering, so the array's index is the style's number. BIFF8 keeps a
    // style in four bits, and the values 14 and 15 that this allows give no border.
    static constexpr B kBordas[] = {B::Nenhuma, B::Fina, B::Media, B::Tracejada, B::Pontilhada, B::Grossa, B::Dupla,
                                    B::Fio, B::MediaTracejada, B::TracoPonto, B::MediaTracoPonto, B::TracoPontoPonto,
                                    B::MediaTracoPontoPonto, B::TracoPontoInclinado};
    return estilo < std::size(kBordas) ? kBordas[estilo] : B::Nenhuma;
}

// Reads the records of one workbook stream, either for its rows with le() or for a template's
// conversion with converte(). Both first call leGlobais(), which fills the tables that valor()
// looks things up in, then set inicioFolha_ and walk the sheet with percorre(). An object serves
// one reading, as the tables are only added to.
class LeitorBiff {
public:
    // d_ points into fluxo_, the object's own copy of the stream. fluxo_ is declared before d_ and
    // so is ready when d_ is set; it must not be changed afterwards, and the order of the two
    // members must stay.
    LeitorBiff(QByteArray fluxo, Entrega& entrega)
        : fluxo_(std::move(fluxo)), d_(reinterpret_cast<const uchar*>(fluxo_.constData())), entrega_(entrega)
    {
    }

    bool le()
    {
        const qint64 folha = leGlobais();
        if (folha < 0)
            return true;  // a workbook without worksheets: nothing to read
        inicioFolha_ = folha;
        // Cells come row by row in every file Excel or LibreOffice writes; a file in another order is
        // sorted first (its positions only, not its values).
        bool emOrdem = true;
        qint64 anterior = -1, celulas = 0;
        // A first pass that reads no values: it only compares positions. The key is row * 16384 +
        // column, so row 2, column 3 (from 0) is 32771. Each key must be greater than the one
        // before, so two records for the same cell also count as out of order and go to the sorted
        // reading, where the last one wins.
        percorre([&](quint32 linha, quint32 coluna, const Registro&, int, quint16) {
            const qint64 chave = qint64(linha) * limite::kColunas + coluna;
            emOrdem = emOrdem && chave > anterior;
            anterior = chave;
            ++celulas;
            return true;
        });
        return emOrdem ? entregaEmOrdem() : entregaOrdenada(celulas);
    }

    // The whole workbook for the conversion of a template (leiaPastaXls).
    void converte(const VisitaPastaXls& visita)
    {
        // Must be set before leGlobais(), which keeps fonts, raw formats and the list of sheets
        // only when it is on. It also makes percorre() visit cells without a value and numero()
        // leave dates as plain numbers.
        paraConversao_ = true;
        leGlobais();
        // Done only after all globals are read, since a format refers to fonts, number formats and
        // palette colours that may come after it in the stream. The list keeps the order of the XF
        // records, so the xf number given with each cell is an index into it.
        std::vector<Formato> formatos;
        formatos.reserve(xfsBrutos_.size());
        for (const auto& xf : xfsBrutos_)
            formatos.push_back(formatoDoXf(xf));
        visita.formatos(formatos);
        // One count for all the sheets together, cells without a value included, so many small
        // sheets can't pass the limit one by one.
        qint64 celulas = 0;
        for (const auto& [posicao, nome] : folhas_) {
            inicioFolha_ = posicao;
            FolhaXls folha;
            folha.nome = nome;
            leiaute(folha);
            // A sheet's name and layout are handed over before its cells, and the cells that
            // follow belong to the sheet last handed over.
            visita.folha(folha);
            percorre([&](quint32 l, quint32 c, const Registro& r, int indice, quint16 xf) {
                if (++celulas > kCelulasModeloXls)
                    grandeDemais(caminho(), QStringLiteral("xls: mais de %1 células no modelo").arg(kCelulasModeloXls));
                visita.celula(int(l) + 1, int(c) + 1, valor(r, indice), xf);
                return true;
            });
        }
    }

private:
    [[noreturn]] void falha(const QString& detalhe) const { ilegivel(caminho(), QStringLiteral("xls: ") + detalhe); }
    const QString& caminho() const { return entrega_.caminho(); }

    bool registro(qint64 pos, Registro& r) const
    {
        // False where the stream ends before the header or before the data it claims; the loops
        // over records stop there, so a truncated stream is read up to its last whole record. `r`
        // may have been overwritten even when the answer is false.
        if (pos < 0 || pos + 4 > fluxo_.size())
            return false;
        r.tipo = u16(d_ + pos);
        r.tamanho = u16(d_ + pos + 2);
        r.dados = pos + 4;
        return r.dados + r.tamanho <= fluxo_.size();
    }

    // A record and the CONTINUE records after it, as one run of bytes.
    Trechos continuados(const Registro& r, qint64 inicio) const
    {
        Trechos t;
        // `inicio` skips the record's fixed fields and must not be greater than its size, which
        // the callers have checked. The headers of the CONTINUE records are left out, so the
        // chunks hold only data.
        t.junta(d_ + r.dados + inicio, r.tamanho - inicio);
        Registro c;
        qint64 pos = r.dados + r.tamanho;
        while (registro(pos, c) && c.tipo == kContinue) {
            t.junta(d_ + c.dados, c.tamanho);
            pos = c.dados + c.tamanho;
        }
        return t;
    }

    // The workbook's globals; the position of the first worksheet, or -1.
    qint64 leGlobais()
    {
        Registro r;
        if (!registro(0, r) || r.tipo != kBof || r.tamanho < 4)
            falha(QStringLiteral("fluxo sem BOF"));
        // Only 0x0600 (BIFF8) and 0x0500 (BIFF5) go on. The version decides how every text and XF
        // record below is laid out, so it is settled before any other record is read.
        const quint16 versao = u16(d_ + r.dados);
        if (versao != 0x0600 && versao != 0x0500)
            falha(QStringLiteral("versão BIFF %1 não lida").arg(versao, 4, 16, QLatin1Char('0')));
        biff8_ = versao == 0x0600;
        if (u16(d_ + r.dados + 2) != 0x0005)
            falha(QStringLiteral("o fluxo não começa pela pasta de trabalho"));

        qint64 folha = -1;
        qint64 itens = 0;
        qint64 pos = r.dados + r.tamanho;
        while (registro(pos, r) && r.tipo != kEof) {
            const uchar* p = d_ + r.dados;
            switch (r.tipo) {
            case kFilepass:
                // The records after this one are encrypted, so the reading stops here. falha()
                // doesn't return, which is why the case needs no break.
                falha(QStringLiteral("protegido por senha"));
            case kCodepage:
                if (r.tamanho >= 2)
                    paginaDeCodigo_ = u16(p);
                break;
            case kDatemode:
                sistema1904_ = r.tamanho >= 2 && u16(p) == 1;
                break;
            case kFormat:
                if (r.tamanho >= 3) {
                    contaItem(itens);
                    QString codigo;
                    if (biff8_) {
                        // The text starts after the format's number of two bytes. A damaged text
                        // leaves an empty code, but the number is still entered.
                        Trechos t = continuados(r, 2);
                        if (!textoBiff8(t, codigo))
                            codigo.clear();
                    } else {
                        codigo = texto8(p + 3, std::min<qint64>(p[2], r.tamanho - 3));
                    }
                    formatos_.insert(u16(p), codigo);
                }
                break;
            case kXf:
                if (r.tamanho >= 4) {
                    contaItem(itens);
                    // An XF record has no number of its own: cells refer to it by its position,
                    // which is its index here. xfsBrutos_ grows in step with this list and so has
                    // the same indexes.
                    xfs_.push_back(u16(p + 2));
                    if (paraConversao_) {
                        // Set to zero first, so that a record shorter than 20 bytes, such as those
                        // of BIFF5, leaves zeros in the bytes it lacks and formatoDoXf() can read
                        // all offsets.
                        std::array<uchar, 20> bruto{};
                        std::memcpy(bruto.data(), p, size_t(std::min<qint64>(r.tamanho, 20)));
                        xfsBrutos_.push_back(bruto);
                    }
                }
                break;
            case kFont:
                if (paraConversao_ && r.tamanho >= 15) {
                    contaItem(itens);
                    leFonte(p, r.tamanho);
                }
                break;
            case kPalette:
                if (r.tamanho >= 2) {
                    // The least of what the record claims, what its bytes hold (four per colour,
                    // the fourth unused) and the 56 places of the palette. Colours it doesn't list
                    // keep their default.
                    const qint64 n = std::min<qint64>({u16(p), (r.tamanho - 2) / 4, qint64(paleta_.size())});
                    for (qint64 i = 0; i < n; ++i) {
                        const uchar* c = p + 2 + 4 * i;
                        paleta_[size_t(i)] = qRgb(c[0], c[1], c[2]);
                    }
                }
                break;
            case kSst:
                if (biff8_ && r.tamanho >= 8)
                    leSst(r);
                break;
            case kBoundsheet:
                // The first sheet that is a worksheet (type 0), in the workbook's order; for a conversion,
                // every worksheet with its name.
                if (r.tamanho >= 6 && p[5] == 0) {
                    // The position is unsigned in the file, so it can't be taken for the -1 that
                    // means no worksheet. It isn't checked here: registrosDaFolha() requires a BOF
                    // record at that place.
                    if (folha < 0)
                        folha = u32(p);
                    if (paraConversao_) {
                        contaItem(itens);
                        folhas_.emplace_back(qint64(u32(p)), nomeDaFolha(p, r.tamanho));
                    }
                }
                break;
            default:
                break;
            }
            pos = r.dados + r.tamanho;
        }
        return folha;
    }

    // A BOUNDSHEET record's name: a short text (length, then in BIFF8 a byte of flags) after the type.
    QString nomeDaFolha(const uchar* p, qint64 tamanho)
    {
        // The name's length is at byte 6, after the position (4 bytes), the visibility and the
        // type. In BIFF5 the characters start at byte 7; in BIFF8 byte 7 holds the flags and they
        // start at byte 8.
        if (tamanho < 7)
            return {};
        if (!biff8_)
            return texto8(p + 7, std::min<qint64>(p[6], tamanho - 7));
        QString nome;
        if (tamanho < 8)
            return nome;
        Trechos t;
        t.junta(p + 8, tamanho - 8);
        if (!t.caracteres(p[6], p[7] & 0x01, nome))
            nome.clear();
        return nome;
    }

    void leFonte(const uchar* p, qint64 tamanho)
    {
        Fonte f;
        // Heights are kept in twentieths of a point: 200 is 10 points.
        f.tamanho = u16(p) / 20.0;
        f.italico = u16(p + 2) & 0x02;
        f.cor = u16(p + 4);
        f.negrito = u16(p + 6) >= 700;
        f.sublinhado = p[10] != 0;
        if (!biff8_) {
            f.nome = texto8(p + 15, std::min<qint64>(p[14], tamanho - 15));
        } else if (tamanho >= 16) {
            Trechos t;
            t.junta(p + 16, tamanho - 16);
            if (!t.caracteres(p[14], p[15] & 0x01, f.nome))
                f.nome.clear();
        }
        // A font is added even when its name couldn't be read, because formatoDoXf() finds fonts
        // by their position.
        fontes_.push_back(std::move(f));
    }

    // A colour of the palette by its index; invalid for the automatic and system colours.
    QColor cor(unsigned indice) const
    {
        // The indexes 0 to 7 are fixed and don't follow a PALETTE record, while 8 to 63 are looked
        // up in paleta_: index 10 is paleta_[2], red by default. Anything higher, such as 0x7FFF
        // for an automatic font colour, gives an invalid colour.
        if (indice < 8)
            return QColor::fromRgb(kPaletaPadrao[indice]);
        if (indice - 8 < paleta_.size())
            return QColor::fromRgb(paleta_[indice - 8]);
        return {};
    }

    // The look an XF record gives its cells (font, number format, alignment, borders, fill).
    Formato formatoDoXf(const std::array<uchar, 20>& bruto) const
    {
        const uchar* x = bruto.data();
        Formato f;
        // Font 4 is never written: the indexes past it count from 5.
        const quint16 fonte = u16(x);
        // Font number 5 is therefore fontes_[4], while 0 to 3 are used as they are.
        const size_t iFonte = fonte > 4 ? fonte - 1u : fonte;
        if (iFonte < fontes_.size()) {
            const Fonte& fo = fontes_[iFonte];
            f.fonte = fo.nome;
            f.tamanho = fo.tamanho;
            f.negrito = fo.negrito;
            f.italico = fo.italico;
            f.sublinhado = fo.sublinhado;
            f.corFonte = cor(fo.cor);
        }
        const quint16 idFormato = u16(x + 2);
        const auto codigo = formatos_.constFind(idFormato);
        if (codigo != formatos_.cend()) {
            // A code written in the file wins over the built-in format of the same number.
            // "General" is left unset, as it asks for no special format. A number without a code
            // is passed on as built-in only below 50.
            if (codigo->compare(QStringLiteral("General"), Qt::CaseInsensitive) != 0)
                f.formatoNumero = *codigo;
        } else if (idFormato < 50) {
            f.formatoEmbutido = idFormato;
        }
        // One byte holds three fields: bits 0 to 2 the horizontal alignment, bit 3 the wrapping of
        // text, bits 4 to 6 the vertical alignment. So 0x22 is centred horizontally (2) and at the
        // bottom (2), without wrapping.
        const quint8 alinhamento = x[6];
        using H = Formato::Horizontal;
        static constexpr H kHorizontal[] = {H::Geral,       H::Esquerda,        H::Centro,      H::Direita,
                                            H::Geral,       H::Justificado,     H::CentroNaSelecao, H::Justificado};
        f.horizontal = kHorizontal[alinhamento & 0x07];
        f.quebraTexto = alinhamento & 0x08;
        switch ((alinhamento >> 4) & 0x07) {
        case 0: f.vertical = Formato::Vertical::Superior; break;
        case 2: f.vertical = Formato::Vertical::Inferior; break;
        default: f.vertical = Formato::Vertical::Centro; break;
        }
        unsigned esq, dir, sup, inf, corEsq, corDir, corSup, corInf, padrao, frente;
        if (biff8_) {
            // In BIFF8 the line styles have four bits each and the colours seven, spread over two
            // 32-bit words; the fill's colour comes in the 16 bits after them.
            const quint32 a = u32(x + 10), b = u32(x + 14);
            esq = a & 0xF, dir = (a >> 4) & 0xF, sup = (a >> 8) & 0xF, inf = (a >> 12) & 0xF;
            corEsq = (a >> 16) & 0x7F, corDir = (a >> 23) & 0x7F, corSup = b & 0x7F, corInf = (b >> 7) & 0x7F;
            padrao = (b >> 26) & 0x3F;
            frente = u16(x + 18) & 0x7F;
        } else {
            // BIFF5 has the fill first and only three bits for each line style, so its borders use
            // the styles 0 to 7.
            const quint32 a = u32(x + 8), b = u32(x + 12);
            frente = a & 0x7F, padrao = (a >> 16) & 0x3F, inf = (a >> 22) & 0x7, corInf = (a >> 25) & 0x7F;
            sup = b & 0x7, esq = (b >> 3) & 0x7, dir = (b >> 6) & 0x7;
            corSup = (b >> 9) & 0x7F, corEsq = (b >> 16) & 0x7F, corDir = (b >> 23) & 0x7F;
        }
        f.bordaEsquerda = bordaXls(esq);
        f.bordaDireita = bordaXls(dir);
        f.bordaSuperior = bordaXls(sup);
        f.bordaInferior = bordaXls(inf);
        // One colour for the four edges: the first edge drawn in a colour of its own.
        const std::array<std::pair<unsigned, unsigned>, 4> arestas{{{esq, corEsq}, {dir, corDir}, {sup, corSup}, {inf, corInf}}};
        for (const auto& [estilo, indice] : arestas) {
            if (estilo != 0 && cor(indice).isValid()) {
                f.corBorda = cor(indice);
                break;
            }
        }
        // A patterned fill becomes a solid one in its pattern's colour.
        if (padrao != 0)
            f.corFundo = cor(frente);
        return f;
    }

    // The layout records of the worksheet at inicioFolha_: column widths, rows of their own height, merges.
    void leiaute(FolhaXls& folha) const
    {
        qint64 itens = 0;
        // One count for the columns, rows and merges of a sheet together. Each is counted before
        // it is added, so the lists stay within the limit.
        const auto conta = [&] {
            if (++itens > limite::kItensPorParte)
                grandeDemais(caminho(), QStringLiteral("xls: mais de %1 colunas, linhas ou mesclas numa folha")
                                            .arg(limite::kItensPorParte));
        };
        registrosDaFolha([&](const Registro& r) {
            const uchar* p = d_ + r.dados;
            switch (r.tipo) {
            case kColinfo:
                if (r.tamanho >= 10) {
                    const int primeira = u16(p);
                    // The last column may be given past the sheet's edge, so it is cut to the last
                    // one instead of refusing the file. Widths are in 1/256 of a character: 2560
                    // is 10 characters.
                    const int ultima = std::min<int>(u16(p + 2), limite::kColunas - 1);
                    if (primeira <= ultima) {
                        conta();
                        folha.colunas.push_back({primeira + 1, ultima + 1, u16(p + 4) / 256.0});
                    }
                }
                break;
            case kRow:
                if (r.tamanho >= 16 && (u16(p + 12) & 0x40)) {  // a height of its own
                    conta();
                    // Only the low 15 bits are the height, in twentieths of a point: 300 is 15
                    // points.
                    folha.linhas.push_back({u16(p) + 1, (u16(p + 6) & 0x7FFF) / 20.0});
                }
                break;
            case kMergedcells:
                if (r.tamanho >= 2) {
                    const qint64 n = std::min<qint64>(u16(p), (r.tamanho - 2) / 8);
                    for (qint64 i = 0; i < n; ++i) {
                        const uchar* q = p + 2 + 8 * i;
                        const int l1 = u16(q), l2 = u16(q + 2), c1 = u16(q + 4), c2 = u16(q + 6);
                        // Reversed ranges are dropped, and so are merges of a single cell, which
                        // join nothing. Rows need no test against the sheet's limit, since a
                        // 16-bit number ends at 65535.
                        if (l1 <= l2 && c1 <= c2 && c2 < limite::kColunas && (l1 < l2 || c1 < c2)) {
                            conta();
                            folha.mesclas.push_back({l1 + 1, c1 + 1, l2 + 1, c2 + 1});
                        }
                    }
                }
                break;
            default:
                break;
            }
            return true;
        });
    }

    void contaItem(qint64& itens) const
    {
        // leGlobais() passes one counter for its number formats, cell formats, fonts and sheets,
        // so the limit holds for their sum.
        if (++itens > limite::kItensPorParte)
            grandeDemais(caminho(), QStringLiteral("xls: mais de %1 formatos").arg(limite::kItensPorParte));
    }

    void leSst(const Registro& r)
    {
        // The record opens with two counts, and the second, the number of different texts, is the
        // one used. It is only an upper bound for the loop: fim() ends it when the bytes run out,
        // so a huge claim costs nothing.
        const quint32 quantos = u32(d_ + r.dados + 4);
        Trechos t = continuados(r, 8);
        QString texto;
        for (quint32 i = 0; i < quantos && !t.fim(); ++i) {
            texto.clear();
            if (!textoBiff8(t, texto))
                break;  // a table cut short keeps the texts before the cut
            // Cells refer to a text by its position, so a text can't be skipped: an unreadable one
            // ends the table, and cells that point past the end become empty in valor().
            sst_.append(texto);
            if (sst_.size() > limite::kTextosCompartilhados || sst_.caracteres() > limite::kCaracteresCompartilhados)
                grandeDemais(caminho(), QStringLiteral("xls: mais de %1 textos ou %2 caracteres compartilhados")
                                            .arg(limite::kTextosCompartilhados).arg(limite::kCaracteresCompartilhados));
        }
    }

    QString texto8(const uchar* p, qint64 n)
    {
        // The decoder is made at the first 8-bit text and then kept, so a CODEPAGE record counts
        // only if it comes before that text. Without a page, or with 367 (ASCII) or 1200 (UTF-16),
        // the bytes are read as Latin-1.
        if (!decodificadorPronto_) {
            decodificadorPronto_ = true;
            if (paginaDeCodigo_ != 0 && paginaDeCodigo_ != 1200 && paginaDeCodigo_ != 367)
                decodificador_ = QStringDecoder(nomeDaPaginaDeCodigo(paginaDeCodigo_).toLatin1().constData());
        }
        const QByteArrayView bytes(reinterpret_cast<const char*>(p), n);
        if (decodificador_.isValid()) {
            // Drops what a text cut in the middle of a multi-byte character left behind, which
            // would otherwise spoil the start of the next text.
            decodificador_.resetState();
            return decodificador_.decode(bytes);
        }
        return QString::fromLatin1(bytes);
    }

    // Calls `visita(linha, coluna, registro, índice, xf)` for each cell with a value of the worksheet at
    // inicioFolha_, in the file's order (0-based row and column; the index picks a cell of a MULRK or
    // MULBLANK record; xf is the cell's format), until it returns false. A formula whose result is text is
    // visited at the STRING record that carries it. Cells without a value (BLANK, MULBLANK) are visited
    // only when paraConversao_.
    template <typename F>
    bool percorre(F visita)
    {
        // Remembers a formula that waits for its text. Records of other kinds may stand between
        // the formula and its STRING, and leave the wait on; a record of another cell ends it, so
        // a stray STRING is not given to an old formula.
        bool formulaDeTexto = false;
        quint32 linhaFormula = 0, colunaFormula = 0;
        quint16 xfFormula = 0;
        return registrosDaFolha([&](const Registro& r) {
            const uchar* p = d_ + r.dados;
            quint32 linha = 0, coluna = 0;
            if (r.tamanho >= 4) {
                linha = u16(p);
                coluna = u16(p + 2);
            }
            switch (r.tipo) {
            case kNumber:
            case kRk:
            case kLabelsst:
            case kLabel:
            case kRstring:
            case kBoolerr: {
                formulaDeTexto = false;
                // The smallest size that holds what valor() reads without checking again: row,
                // column and format take 6 bytes, then come 8 for a double, 4 for an RK number or
                // a text's index, and 2 for the rest. Shorter records are skipped.
                const qint64 minimo = r.tipo == kNumber ? 14 : r.tipo == kRk || r.tipo == kLabelsst ? 10 : 8;
                if (r.tamanho >= minimo) {
                    confereColuna(linha, coluna);
                    if (!visita(linha, coluna, r, 0, u16(p + 4)))
                        return false;
                }
                break;
            }
            case kMulrk:
                formulaDeTexto = false;
                if (r.tamanho >= 6) {
                    // The count comes from the record's size, not from the last column it states:
                    // row and first column (4 bytes), 6 per cell, last column (2). A record of 24
                    // bytes has 3 cells.
                    const qint64 n = (r.tamanho - 6) / 6;
                    // The last column is checked before the first cell is visited, so a record
                    // that leaves the sheet is refused whole; max() keeps a record without cells
                    // from giving a column below the first.
                    confereColuna(linha, coluna + quint32(std::max<qint64>(n, 1) - 1));
                    for (qint64 i = 0; i < n; ++i) {
                        if (!visita(linha, coluna + quint32(i), r, int(i), u16(p + 4 + 6 * i)))
                            return false;
                    }
                }
                break;
            case kFormula:
                formulaDeTexto = false;
                if (r.tamanho >= 20) {
                    confereColuna(linha, coluna);
                    // The result takes bytes 6 to 13. 0xFFFF in the last two says it is not a
                    // number; byte 6 then gives the kind: 0 for a text that follows in a STRING
                    // record, 1 for a boolean, 2 for an error, and others for an empty text.
                    if (u16(p + 12) != 0xFFFF) {
                        if (!visita(linha, coluna, r, 0, u16(p + 4)))
                            return false;
                    } else if (p[6] == 0) {
                        formulaDeTexto = true;
                        linhaFormula = linha;
                        colunaFormula = coluna;
                        xfFormula = u16(p + 4);
                    } else if (p[6] == 1 || p[6] == 2) {
                        if (!visita(linha, coluna, r, 0, u16(p + 4)))
                            return false;
                    } else if (paraConversao_ && !visita(linha, coluna, r, -1, u16(p + 4))) {
                        return false;  // an empty text result
                    }
                }
                break;
            case kString:
                if (formulaDeTexto && !visita(linhaFormula, colunaFormula, r, 0, xfFormula))
                    return false;
                formulaDeTexto = false;
                break;
            case kBlank:
                formulaDeTexto = false;
                if (paraConversao_ && r.tamanho >= 6) {
                    confereColuna(linha, coluna);
                    if (!visita(linha, coluna, r, -1, u16(p + 4)))
                        return false;
                }
                break;
            case kMulblank:
                formulaDeTexto = false;
                if (paraConversao_ && r.tamanho >= 6) {
                    // As in MULRK, but each cell has only its format of 2 bytes: a record of 12
                    // bytes has 3 cells.
                    const qint64 n = (r.tamanho - 6) / 2;
                    confereColuna(linha, coluna + quint32(std::max<qint64>(n, 1) - 1));
                    for (qint64 i = 0; i < n; ++i) {
                        if (!visita(linha, coluna + quint32(i), r, -1, u16(p + 4 + 2 * i)))
                            return false;
                    }
                }
                break;
            default:
                break;
            }
            return true;
        });
    }

    // Calls `visita(registro)` for each record of the worksheet at inicioFolha_ itself (charts inside
    // the sheet are substreams of their own, passed over), until it returns false; false then.
    template <typename F>
    bool registrosDaFolha(F visita) const
    {
        Registro r;
        // Here the sheet's position, taken from the file, is put to the test: it must lie inside
        // the stream and hold a BOF record.
        if (!registro(inicioFolha_, r) || r.tipo != kBof)
            falha(QStringLiteral("a folha não começa num BOF"));
        int aninhados = 0;
        qint64 pos = r.dados + r.tamanho;
        while (registro(pos, r)) {
            pos = r.dados + r.tamanho;
            if (r.tipo == kBof) {
                ++aninhados;
                continue;
            }
            if (r.tipo == kEof) {
                // The count is tested before it is lowered: at zero this is the sheet's own end,
                // otherwise the end of a substream inside it. A stream that stops without the
                // closing record also ends the walk normally.
                if (aninhados-- == 0)
                    break;
                continue;
            }
            if (aninhados == 0 && !visita(r))
                return false;
        }
        return true;
    }

    void confereColuna(quint32 linha, quint32 coluna) const
    {
        // Only the column can pass the limits: a row number has 16 bits, so it is at most 65535,
        // below kLinhas. The message counts from 1, as the user sees the sheet.
        if (coluna >= quint32(limite::kColunas))
            foraDaFolha(caminho(), QStringLiteral("xls: linha %1, coluna %2").arg(linha + 1).arg(coluna + 1));
    }

    QVariant numero(double x, quint16 xf) const
    {
        // For a conversion the number stays as it is, because the cell's format goes along with
        // it. An xf outside the list, or a number that deSerial() can't turn into a date or time,
        // also gives the plain number.
        if (!paraConversao_ && xf < xfs_.size()) {
            const int formato = xfs_[xf];
            const TipoFormato tipo = classificaFormato(formato, formatos_.value(formato));
            if (tipo != TipoFormato::Numero) {
                const QVariant data = deSerial(x, tipo, sistema1904_);
                if (data.isValid())
                    return data;
            }
        }
        return x;
    }

    // The value of a cell visited by percorre().
    QVariant valor(const Registro& r, int indice)
    {
        if (indice < 0)
            return {};  // a cell with a format and no value
        const uchar* p = d_ + r.dados;
        switch (r.tipo) {
        case kNumber:
            return numero(f64(p + 6), u16(p + 4));
        case kRk:
            return numero(deRk(u32(p + 6)), u16(p + 4));
        case kMulrk:
            return numero(deRk(u32(p + 6 + 6 * indice)), u16(p + 4 + 6 * indice));  // after row and first column
        case kLabelsst: {
            const quint32 i = u32(p + 6);
            // An index past the shared texts gives no value, and the cell is then left out of its
            // row.
            return i < quint32(sst_.size()) ? QVariant(sst_.at(i)) : QVariant();
        }
        case kLabel:
        case kRstring: {
            QString texto;
            if (biff8_) {
                Trechos t;
                t.junta(p + 6, r.tamanho - 6);
                if (!textoBiff8(t, texto))
                    return {};
                return texto;
            }
            return texto8(p + 8, std::min<qint64>(u16(p + 6), r.tamanho - 8));
        }
        case kBoolerr:
            // Byte 7 tells whether byte 6 is an error code or a boolean.
            return p[7] ? QVariant(textoDeErro(p[6])) : QVariant(p[6] != 0);
        case kFormula:
            if (u16(p + 12) != 0xFFFF)
                return numero(f64(p + 6), u16(p + 4));
            return p[6] == 1 ? QVariant(p[8] != 0) : QVariant(textoDeErro(p[8]));
        case kString: {
            QString texto;
            if (biff8_) {
                // Only here is a cell's text read over CONTINUE records: a formula's text may be
                // longer than one record holds.
                Trechos t = continuados(r, 0);
                if (!textoBiff8(t, texto))
                    return {};
                return texto;
            }
            if (r.tamanho < 2)
                return {};
            return texto8(p + 2, std::min<qint64>(u16(p), r.tamanho - 2));
        }
        default:
            return {};
        }
    }

    bool entregaEmOrdem()
    {
        LinhaLida linha;
        qint64 atual = -1;
        bool seguir = true;
        percorre([&](quint32 l, quint32 c, const Registro& r, int indice, quint16) {
            if (qint64(l) != atual) {
                // A row is handed over when the first cell of another row arrives. Rows whose
                // cells all turned out without a value are not handed over, as their list is
                // empty.
                if (!linha.celulas.isEmpty() && !(seguir = entrega_.entrega(linha)))
                    return false;
                linha.celulas.clear();
                linha.numero = int(l) + 1;
                atual = l;
            }
            QVariant v = valor(r, indice);
            if (v.isValid())
                linha.celulas.append({int(c) + 1, std::move(v)});
            return true;
        });
        if (!seguir)
            return false;
        // The last row has no row after it to push it out, so it is handed over here; its answer
        // is also the result of the whole reading.
        return linha.celulas.isEmpty() || entrega_.entrega(linha);
    }

    // Cells out of order: their positions are sorted (the last of two records for one cell wins), then
    // read in order.
    bool entregaOrdenada(qint64 celulas)
    {
        constexpr qint64 kMaximo = 4194304;  // 48 MB of positions
        if (celulas > kMaximo)
            grandeDemais(caminho(), QStringLiteral("xls: %1 células fora de ordem").arg(celulas));
        // Twelve bytes with padding, which for 4,194,304 cells makes the 48 MB above. The values
        // are left in the stream and read again after the sort.
        struct Posicao {
            quint32 chave;
            quint32 registro;
            quint16 indice;
        };
        std::vector<Posicao> posicoes;
        posicoes.reserve(size_t(celulas));
        percorre([&](quint32 l, quint32 c, const Registro& r, int indice, quint16) {
            // Everything fits the smaller types: the greatest key is 65535 * 16384 + 16383 =
            // 1,073,741,823, the stream is no longer than the file, and a MULRK record holds fewer
            // than 11,000 cells. For a formula's text the position is that of its STRING record,
            // the one valor() needs.
            posicoes.push_back({l * quint32(limite::kColunas) + c, quint32(r.dados - 4), quint16(indice)});
            return true;
        });
        // The sort must be stable: records for the same cell keep the file's order, and the loop
        // below skips all but the last of them.
        std::stable_sort(posicoes.begin(), posicoes.end(),
                         [](const Posicao& a, const Posicao& b) { return a.chave < b.chave; });
        LinhaLida linha;
        for (size_t i = 0; i < posicoes.size(); ++i) {
            if (i + 1 < posicoes.size() && posicoes[i + 1].chave == posicoes[i].chave)
                continue;
            // Undoes the key and counts from 1: 32771 is row 32771 / 16384 + 1 = 3 and column 3 +
            // 1 = 4.
            const int l = int(posicoes[i].chave / limite::kColunas) + 1;
            const int c = int(posicoes[i].chave % limite::kColunas) + 1;
            if (l != linha.numero) {
                if (!linha.celulas.isEmpty() && !entrega_.entrega(linha))
                    return false;
                linha.celulas.clear();
                linha.numero = l;
            }
            Registro r;
            // The result needs no test, since the first pass already read a whole record at this
            // position.
            registro(posicoes[i].registro, r);
            QVariant v = valor(r, posicoes[i].indice);
            if (v.isValid())
                linha.celulas.append({c, std::move(v)});
        }
        return linha.celulas.isEmpty() || entrega_.entrega(linha);
    }

    QByteArray fluxo_;
    const uchar* d_;
    Entrega& entrega_;
    bool biff8_ = true;
    bool sistema1904_ = false;
    quint16 paginaDeCodigo_ = 0;
    bool decodificadorPronto_ = false;
    QStringDecoder decodificador_;
    std::vector<quint16> xfs_;
    QHash<int, QString> formatos_;
    // Kept only for a conversion.
    struct Fonte {
        QString nome;
        double tamanho = 0;
        bool negrito = false, italico = false, sublinhado = false;
        quint16 cor = 0x7FFF;
    };
    bool paraConversao_ = false;
    std::vector<Fonte> fontes_;
    std::vector<std::array<uchar, 20>> xfsBrutos_;
    std::array<QRgb, 56> paleta_ = kPaletaPadrao;
    std::vector<std::pair<qint64, QString>> folhas_;
    TextosCompartilhados sst_;
    qint64 inicioFolha_ = 0;
};

}  // namespace

namespace {

// The workbook stream of a compound file.
QByteArray fluxoDoLivro(const uchar* dados, qint64 tamanho, const QString& caminho)
{
    const ArquivoComposto composto(dados, tamanho, caminho);
    // A newer workbook saved with a password is also a compound file, with its encrypted package
    // in this stream. Testing for it first gives the user the real reason instead of a message
    // about an absent Workbook stream.
    if (composto.tem(u"EncryptedPackage"))
        ilegivel(caminho, QStringLiteral("pasta de trabalho protegida por senha"));
    QByteArray fluxo = composto.fluxo(u"Workbook");
    // BIFF8 files name the stream Workbook and BIFF5 files Book. Where a file has both, the newer
    // one is read.
    if (fluxo.isEmpty())
        fluxo = composto.fluxo(u"Book");
    if (fluxo.isEmpty())
        ilegivel(caminho, QStringLiteral("xls: sem fluxo Workbook"));
    return fluxo;
}

}  // namespace

bool leLinhasXls(const uchar* dados, qint64 tamanho, Entrega& entrega)
{
    // The reader gets its own copy of the stream, so the compound file's tables are already
    // released when the cells are read.
    return LeitorBiff(fluxoDoLivro(dados, tamanho, entrega.caminho()), entrega).le();
}

void leiaPastaXls(const QString& caminho, const VisitaPastaXls& visita)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(nomeArquivo(caminho)),
                           arquivo.errorString());
    const qint64 tamanho = arquivo.size();
    if (tamanho > limite::kBytesArquivo)
        grandeDemais(caminho, QStringLiteral("%1 bytes, o limite é %2").arg(tamanho).arg(limite::kBytesArquivo));
    // An empty file is not mapped, as there is nothing to map; it ends in the same message as a
    // mapping that failed.
    const uchar* dados = tamanho > 0 ? arquivo.map(0, tamanho) : nullptr;
    if (!dados)
        ilegivel(caminho, QStringLiteral("xls: arquivo vazio ou que não pôde ser mapeado"));
    // Releases the mapping on every way out, exceptions included. It is declared after `arquivo`,
    // so it is destroyed first, while the file is still open.
    struct Desmapeia {
        QFile& arquivo;
        const uchar* dados;
        ~Desmapeia() { arquivo.unmap(const_cast<uchar*>(dados)); }
    } desmapeia{arquivo, dados};
    // Entrega asks for a function that takes rows, but converte() hands its cells to `visita` and
    // uses `entrega` only for the path in messages.
    const std::function<bool(const LinhaLida&)> nenhuma = [](const LinhaLida&) { return true; };
    Entrega entrega(caminho, nenhuma);
    try {
        LeitorBiff(fluxoDoLivro(dados, tamanho, caminho), entrega).converte(visita);
    } catch (const std::bad_alloc&) {
        grandeDemais(caminho, QStringLiteral("memória insuficiente"));
    } catch (const std::length_error& e) {
        grandeDemais(caminho, QString::fromUtf8(e.what()));
    }
}

}  // namespace qv::planilha::detalhe
