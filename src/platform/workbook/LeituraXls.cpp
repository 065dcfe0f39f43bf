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

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qv::planilha::detalhe {

namespace {

quint16 u16(const uchar* p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 u32(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

double f64(const uchar* p)
{
    const quint64 bits = quint64(u32(p)) | quint64(u32(p + 4)) << 32;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// ---------------------------------------------------------------------------------------------------
// The compound file.

constexpr quint32 kFimDeCadeia = 0xFFFFFFFE;
constexpr quint32 kSemEntrada = 0xFFFFFFFF;
constexpr quint32 kMiniSetor = 64;

class ArquivoComposto {
public:
    ArquivoComposto(const uchar* dados, qint64 tamanho, const QString& caminho)
        : d_(dados), n_(tamanho), caminho_(caminho)
    {
        if (n_ < 512)
            falha(QStringLiteral("cabeçalho incompleto"));
        const uchar* h = d_;
        const quint16 deslocamento = u16(h + 30);
        if (u16(h + 28) != 0xFFFE || (deslocamento != 9 && deslocamento != 12) || u16(h + 32) != 6)
            falha(QStringLiteral("cabeçalho inválido"));
        tamSetor_ = qint64(1) << deslocamento;
        nSetores_ = n_ > tamSetor_ ? (n_ - tamSetor_) / tamSetor_ : 0;  // whole sectors after the header
        corte_ = u32(h + 56);

        leFat();
        leDiretorio(u32(h + 48));
        const Entrada& raiz = entradas_[0];
        if (raiz.tipo != 5)
            falha(QStringLiteral("diretório sem raiz"));
        if (raiz.tamanho > 0 && raiz.inicio != kFimDeCadeia && raiz.inicio != kSemEntrada) {
            miniFluxo_ = leCadeia(raiz.inicio, raiz.tamanho, fat_, tamSetor_, nullptr);
            // Only the entries for sectors the mini stream holds are kept.
            const qint64 maximo = miniFluxo_.size() / kMiniSetor + 1;
            const qint64 porSetor = tamSetor_ / 4;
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
        const int i = busca(nome);
        if (i < 0)
            return {};
        const Entrada& e = entradas_[size_t(i)];
        if (e.tamanho < corte_)
            return leCadeia(e.inicio, e.tamanho, miniFat_, kMiniSetor, &miniFluxo_);
        return leCadeia(e.inicio, e.tamanho, fat_, tamSetor_, nullptr);
    }

private:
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
        std::vector<bool> visto(tabela.size(), false);
        while (s != kFimDeCadeia) {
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
        if (tamanho > quint64(disponivel))
            falha(QStringLiteral("fluxo de %1 bytes maior que o arquivo").arg(tamanho));
        QByteArray saida;
        saida.resize(qsizetype(tamanho));
        qint64 feito = 0;
        std::vector<bool> visto(tabela.size(), false);
        while (feito < qint64(tamanho)) {
            if (s == kFimDeCadeia || s >= tabela.size() || visto[s])
                falha(QStringLiteral("cadeia de setores inválida ou curta"));
            visto[s] = true;
            const qint64 n = std::min<qint64>(tamanhoSetor, qint64(tamanho) - feito);
            if (mini) {
                const qint64 inicio = qint64(s) * tamanhoSetor;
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
        if (qint64(nFat) > nSetores_)
            falha(QStringLiteral("%1 setores de alocação num arquivo de %2").arg(nFat).arg(nSetores_));
        std::vector<quint32> setoresFat;
        for (quint32 i = 0; i < std::min<quint32>(nFat, 109); ++i)
            setoresFat.push_back(u32(h + 76 + 4 * i));
        quint32 difat = u32(h + 68);
        qint64 voltas = 0;
        const qint64 porSetor = tamSetor_ / 4 - 1;
        while (setoresFat.size() < nFat && difat != kFimDeCadeia && difat != kSemEntrada) {
            if (++voltas > nSetores_)
                falha(QStringLiteral("cadeia DIFAT inválida"));
            const uchar* p = setor(difat);
            for (qint64 i = 0; i < porSetor && setoresFat.size() < nFat; ++i)
                setoresFat.push_back(u32(p + 4 * i));
            difat = u32(p + 4 * porSetor);
        }
        const qint64 porFat = tamSetor_ / 4;
        fat_.reserve(size_t(std::min<qint64>(qint64(setoresFat.size()) * porFat, nSetores_)));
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
                entrada.tamanho = tamSetor_ == 512 ? u32(e + 120) : (quint64(u32(e + 120)) | quint64(u32(e + 124)) << 32);
                entradas_.push_back(std::move(entrada));
            }
        }
    }

    // The root's children are a tree of siblings under its child entry; each entry is visited once.
    void filhosDaRaiz()
    {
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
};

struct Registro {
    quint16 tipo = 0;
    qint64 dados = 0;  // where its data starts in the stream
    qint64 tamanho = 0;
};

// Bytes that continue over the records that follow a record (CONTINUE), as long texts and the shared
// texts do. Reads never go past the last chunk.
class Trechos {
public:
    void junta(const uchar* p, qint64 n) { pedacos_.push_back({p, n}); }

    bool u8(quint8& v) { return le(&v, 1); }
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
    if ((flags & 0x08) && !t.u16(runs))
        return false;
    if ((flags & 0x04) && !t.u32(extensao))
        return false;
    if (!t.caracteres(n, flags & 0x01, saida))
        return false;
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
    return QStringLiteral("IBM%1").arg(pagina);
}

QString textoDeErro(quint8 codigo)
{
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

double deRk(quint32 rk)
{
    double x;
    if (rk & 0x02) {
        x = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&x, &bits, sizeof x);
    }
    return (rk & 0x01) ? x / 100 : x;
}

class LeitorBiff {
public:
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
        percorre([&](quint32 linha, quint32 coluna, const Registro&, int) {
            const qint64 chave = qint64(linha) * limite::kColunas + coluna;
            emOrdem = emOrdem && chave > anterior;
            anterior = chave;
            ++celulas;
            return true;
        });
        return emOrdem ? entregaEmOrdem() : entregaOrdenada(celulas);
    }

private:
    [[noreturn]] void falha(const QString& detalhe) const { ilegivel(caminho(), QStringLiteral("xls: ") + detalhe); }
    const QString& caminho() const { return entrega_.caminho(); }

    bool registro(qint64 pos, Registro& r) const
    {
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
                    xfs_.push_back(u16(p + 2));
                }
                break;
            case kSst:
                if (biff8_ && r.tamanho >= 8)
                    leSst(r);
                break;
            case kBoundsheet:
                // The first sheet that is a worksheet (type 0), in the workbook's order.
                if (r.tamanho >= 6 && folha < 0 && p[5] == 0)
                    folha = u32(p);
                break;
            default:
                break;
            }
            pos = r.dados + r.tamanho;
        }
        return folha;
    }

    void contaItem(qint64& itens) const
    {
        if (++itens > limite::kItensPorParte)
            grandeDemais(caminho(), QStringLiteral("xls: mais de %1 formatos").arg(limite::kItensPorParte));
    }

    void leSst(const Registro& r)
    {
        const quint32 quantos = u32(d_ + r.dados + 4);
        Trechos t = continuados(r, 8);
        QString texto;
        for (quint32 i = 0; i < quantos && !t.fim(); ++i) {
            texto.clear();
            if (!textoBiff8(t, texto))
                break;  // a table cut short keeps the texts before the cut
            sst_.append(texto);
            if (sst_.size() > limite::kTextosCompartilhados || sst_.caracteres() > limite::kCaracteresCompartilhados)
                grandeDemais(caminho(), QStringLiteral("xls: mais de %1 textos ou %2 caracteres compartilhados")
                                            .arg(limite::kTextosCompartilhados).arg(limite::kCaracteresCompartilhados));
        }
    }

    QString texto8(const uchar* p, qint64 n)
    {
        if (!decodificadorPronto_) {
            decodificadorPronto_ = true;
            if (paginaDeCodigo_ != 0 && paginaDeCodigo_ != 1200 && paginaDeCodigo_ != 367)
                decodificador_ = QStringDecoder(nomeDaPaginaDeCodigo(paginaDeCodigo_).toLatin1().constData());
        }
        const QByteArrayView bytes(reinterpret_cast<const char*>(p), n);
        if (decodificador_.isValid()) {
            decodificador_.resetState();
            return decodificador_.decode(bytes);
        }
        return QString::fromLatin1(bytes);
    }

    // Calls `visita(linha, coluna, registro, índice)` for each cell with a value of the first worksheet,
    // in the file's order (0-based row and column; the index picks a cell of a MULRK record), until it
    // returns false. A formula whose result is text is visited at the STRING record that carries it.
    template <typename F>
    bool percorre(F visita)
    {
        Registro r;
        if (!registro(inicioFolha_, r) || r.tipo != kBof)
            falha(QStringLiteral("a folha não começa num BOF"));
        int aninhados = 0;  // charts inside the sheet are substreams of their own
        bool formulaDeTexto = false;
        quint32 linhaFormula = 0, colunaFormula = 0;
        qint64 pos = r.dados + r.tamanho;
        while (registro(pos, r)) {
            pos = r.dados + r.tamanho;
            if (r.tipo == kBof) {
                ++aninhados;
                continue;
            }
            if (r.tipo == kEof) {
                if (aninhados-- == 0)
                    break;
                continue;
            }
            if (aninhados > 0)
                continue;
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
                const qint64 minimo = r.tipo == kNumber ? 14 : r.tipo == kRk || r.tipo == kLabelsst ? 10 : 8;
                if (r.tamanho >= minimo) {
                    confereColuna(linha, coluna);
                    if (!visita(linha, coluna, r, 0))
                        return false;
                }
                break;
            }
            case kMulrk:
                formulaDeTexto = false;
                if (r.tamanho >= 6) {
                    const qint64 n = (r.tamanho - 6) / 6;
                    confereColuna(linha, coluna + quint32(std::max<qint64>(n, 1) - 1));
                    for (qint64 i = 0; i < n; ++i) {
                        if (!visita(linha, coluna + quint32(i), r, int(i)))
                            return false;
                    }
                }
                break;
            case kFormula:
                formulaDeTexto = false;
                if (r.tamanho >= 20) {
                    confereColuna(linha, coluna);
                    if (u16(p + 12) != 0xFFFF) {
                        if (!visita(linha, coluna, r, 0))
                            return false;
                    } else if (p[6] == 0) {
                        formulaDeTexto = true;
                        linhaFormula = linha;
                        colunaFormula = coluna;
                    } else if (p[6] == 1 || p[6] == 2) {
                        if (!visita(linha, coluna, r, 0))
                            return false;
                    }
                }
                break;
            case kString:
                if (formulaDeTexto && !visita(linhaFormula, colunaFormula, r, 0))
                    return false;
                formulaDeTexto = false;
                break;
            case kBlank:
            case kMulblank:
                formulaDeTexto = false;
                break;
            default:
                break;
            }
        }
        return true;
    }

    void confereColuna(quint32 linha, quint32 coluna) const
    {
        if (coluna >= quint32(limite::kColunas))
            foraDaFolha(caminho(), QStringLiteral("xls: linha %1, coluna %2").arg(linha + 1).arg(coluna + 1));
    }

    QVariant numero(double x, quint16 xf) const
    {
        if (xf < xfs_.size()) {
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
            return p[7] ? QVariant(textoDeErro(p[6])) : QVariant(p[6] != 0);
        case kFormula:
            if (u16(p + 12) != 0xFFFF)
                return numero(f64(p + 6), u16(p + 4));
            return p[6] == 1 ? QVariant(p[8] != 0) : QVariant(textoDeErro(p[8]));
        case kString: {
            QString texto;
            if (biff8_) {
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
        percorre([&](quint32 l, quint32 c, const Registro& r, int indice) {
            if (qint64(l) != atual) {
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
        return linha.celulas.isEmpty() || entrega_.entrega(linha);
    }

    // Cells out of order: their positions are sorted (the last of two records for one cell wins), then
    // read in order.
    bool entregaOrdenada(qint64 celulas)
    {
        constexpr qint64 kMaximo = 4194304;  // 48 MB of positions
        if (celulas > kMaximo)
            grandeDemais(caminho(), QStringLiteral("xls: %1 células fora de ordem").arg(celulas));
        struct Posicao {
            quint32 chave;
            quint32 registro;
            quint16 indice;
        };
        std::vector<Posicao> posicoes;
        posicoes.reserve(size_t(celulas));
        percorre([&](quint32 l, quint32 c, const Registro& r, int indice) {
            posicoes.push_back({l * quint32(limite::kColunas) + c, quint32(r.dados - 4), quint16(indice)});
            return true;
        });
        std::stable_sort(posicoes.begin(), posicoes.end(),
                         [](const Posicao& a, const Posicao& b) { return a.chave < b.chave; });
        LinhaLida linha;
        for (size_t i = 0; i < posicoes.size(); ++i) {
            if (i + 1 < posicoes.size() && posicoes[i + 1].chave == posicoes[i].chave)
                continue;
            const int l = int(posicoes[i].chave / limite::kColunas) + 1;
            const int c = int(posicoes[i].chave % limite::kColunas) + 1;
            if (l != linha.numero) {
                if (!linha.celulas.isEmpty() && !entrega_.entrega(linha))
                    return false;
                linha.celulas.clear();
                linha.numero = l;
            }
            Registro r;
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
    TextosCompartilhados sst_;
    qint64 inicioFolha_ = 0;
};

}  // namespace

bool leLinhasXls(const uchar* dados, qint64 tamanho, Entrega& entrega)
{
    const ArquivoComposto composto(dados, tamanho, entrega.caminho());
    if (composto.tem(u"EncryptedPackage"))
        ilegivel(entrega.caminho(), QStringLiteral("pasta de trabalho protegida por senha"));
    QByteArray fluxo = composto.fluxo(u"Workbook");
    if (fluxo.isEmpty())
        fluxo = composto.fluxo(u"Book");
    if (fluxo.isEmpty())
        ilegivel(entrega.caminho(), QStringLiteral("xls: sem fluxo Workbook"));
    return LeitorBiff(std::move(fluxo), entrega).le();
}

}  // namespace qv::planilha::detalhe
