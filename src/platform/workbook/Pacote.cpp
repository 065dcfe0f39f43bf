/*
 * Reads and rewrites the parts of a zip package through libzip, and streams single parts under
 * limits while they are being parsed. A Pacote turns a part name into an index, checks the sizes
 * the zip directory states, then either loads the part whole or hands out a FluxoDeParte, which
 * counts the bytes that really come out and scans their markup chunk by chunk. Changes gather in
 * the open archive and in dados_ until grava() commits them and closes it, so grava() has to be
 * the last archive call. Two free functions work out part names for relationships.
 */
#include "platform/workbook/Pacote.h"

#include "platform/workbook/ErroPlanilha.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <limits>

namespace qv::planilha::detalhe {

namespace {

QString nomeCurto(const QString& caminho)
{
    return QFileInfo(caminho).fileName();
}

}  // namespace

// Neither mode passes ZIP_CREATE, so the file must already exist, even for Escrita.
Pacote::Pacote(const QString& caminho, Modo modo) : caminho_(caminho)
{
    int erro = 0;
    zip_ = zip_open(QFile::encodeName(caminho).constData(), modo == Modo::Leitura ? ZIP_RDONLY : 0, &erro);
    if (!zip_) {
        // With no archive handle to ask, the error text has to be built from the bare code
        // zip_open left in erro.
        zip_error_t ze;
        zip_error_init_with_code(&ze, erro);
        const QString detalhe = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        if (erro == ZIP_ER_NOENT || erro == ZIP_ER_OPEN || erro == ZIP_ER_READ)
            throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(nomeCurto(caminho)), detalhe);
        throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha válida.").arg(nomeCurto(caminho)), detalhe);
    }
}

// Pending replacements and removals are dropped here. After a successful grava() zip_ is null and
// there is nothing left to discard.
Pacote::~Pacote()
{
    if (zip_)
        zip_discard(zip_);
}

QStringList Pacote::partes() const
{
    QStringList nomes;
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        // An entry removed but not yet written keeps its index and has no name, so it is skipped.
        if (const char* nome = zip_get_name(zip_, zip_uint64_t(i), 0))
            nomes << QString::fromUtf8(nome);
    }
    return nomes;
}

// Gives -1 when the part is absent; callers either test the sign or let tamanho() turn it into an
// exception.
qint64 Pacote::indice(const QString& parte) const
{
    return zip_name_locate(zip_, parte.toUtf8().constData(), ZIP_FL_NOCASE);
}

bool Pacote::contem(const QString& parte) const
{
    return indice(parte) >= 0;
}

// Also serves as the existence check for le() and abre(), which pass on the result of indice()
// untested. An unknown compressed size is reported as 0, which makes the ratio test in abre()
// strict.
qint64 Pacote::tamanho(qint64 i, const QString& parte, qint64* comprimido) const
{
    zip_stat_t st;
    if (i < 0 || zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha válida.").arg(nomeCurto(caminho_)),
                           QStringLiteral("falta a parte %1").arg(parte));
    constexpr auto kMaximo = zip_uint64_t(std::numeric_limits<qint64>::max());
    if (comprimido)
        *comprimido = !(st.valid & ZIP_STAT_COMP_SIZE) ? 0 : qint64(std::min(st.comp_size, kMaximo));
    // libzip's sizes are unsigned 64-bit. Clamping keeps a huge one from turning negative in the
    // cast and slipping under the limit comparisons.
    return qint64(std::min(st.size, kMaximo));
}

[[noreturn]] static void grandeDemais(const QString& caminho, const QString& parte, qint64 tamanho, qint64 maximo)
{
    throw ErroPlanilhaLimite(QStringLiteral("O arquivo %1 é grande demais para ser lido.").arg(nomeCurto(caminho)),
                             QStringLiteral("%1: %2 bytes descomprimida, o limite é %3").arg(parte).arg(tamanho).arg(maximo));
}

QByteArray Pacote::le(const QString& parte, qint64 maximo) const
{
    const qint64 i = indice(parte);
    const qint64 tam = tamanho(i, parte);
    // Compared before the buffer is allocated, so an oversized claim costs no memory.
    if (tam > maximo)
        grandeDemais(caminho_, parte, tam, maximo);
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(i), 0);
    if (!f)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está danificado.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
    QByteArray dados;
    dados.resize(qsizetype(tam));
    const zip_int64_t lidos = zip_fread(f, dados.data(), zip_uint64_t(tam));
    zip_fclose(f);
    // A short read counts as damage too: the caller gets exactly the stated size or an exception.
    if (lidos < 0 || lidos != tam)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está danificado.").arg(nomeCurto(caminho_)),
                           QStringLiteral("leitura incompleta de %1").arg(parte));
    return dados;
}

// The stream reads through this Pacote's open archive, so finish with it before grava() or the
// Pacote's destruction.
std::unique_ptr<FluxoDeParte> Pacote::abre(const QString& parte, const LimitesDeParte& limites) const
{
    const qint64 i = indice(parte);
    qint64 comprimido = 0;
    const qint64 tam = tamanho(i, parte, &comprimido);
    if (tam > limites.bytes)
        grandeDemais(caminho_, parte, tam, limites.bytes);
    // Dividing avoids the overflow that multiplying comprimido could cause. With razao 100 and the
    // default bytesSemRazao, a part of 20,000,000 bytes gives 200,000: it is refused if it takes
    // 150,000 compressed bytes and accepted if it takes 200,000.
    if (limites.razao > 0 && tam > limites.bytesSemRazao && tam / limites.razao > comprimido)
        throw ErroPlanilhaLimite(QStringLiteral("O arquivo %1 é grande demais para ser lido.").arg(nomeCurto(caminho_)),
                                 QStringLiteral("%1: %2 bytes de %3 comprimidos").arg(parte).arg(tam).arg(comprimido));
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(i), 0);
    if (!f)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está danificado.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
    auto fluxo = std::make_unique<FluxoDeParte>(f, parte, limites, comprimido);
    fluxo->open(QIODevice::ReadOnly);
    return fluxo;
}

// ---------------------------------------------------------------------------------------------------

FluxoDeParte::FluxoDeParte(zip_file_t* arquivo, QString parte, const LimitesDeParte& limites, qint64 comprimido)
    : arquivo_(arquivo), parte_(std::move(parte)), limites_(limites), comprimido_(comprimido)
{
}

FluxoDeParte::~FluxoDeParte()
{
    zip_fclose(arquivo_);
}

// falha_ doubles as the stopped flag that readData() tests. The part name and colon keep it from
// being empty even when motivo is.
void FluxoDeParte::falhou(const QString& motivo, bool excedeu)
{
    falha_ = parte_ + QStringLiteral(": ") + motivo;
    excedeu_ = excedeu;
    setErrorString(falha_);
}

qint64 FluxoDeParte::readData(char* dados, qint64 maximo)
{
    if (!falha_.isEmpty())
        return -1;
    const zip_int64_t n = zip_fread(arquivo_, dados, zip_uint64_t(maximo));
    if (n < 0) {
        falhou(QString::fromUtf8(zip_file_strerror(arquivo_)), false);
        return -1;
    }
    lidos_ += n;
    // The total includes the chunk just read, so the chunk that crosses a limit is withheld whole
    // from the parser.
    if (lidos_ > limites_.bytes) {
        falhou(QStringLiteral("passa de %1 bytes descomprimida").arg(limites_.bytes), true);
        return -1;
    }
    // Checked on what comes out too, since the sizes in a zip's directory are only what it claims.
    if (limites_.razao > 0 && lidos_ > limites_.bytesSemRazao && lidos_ / limites_.razao > comprimido_) {
        falhou(QStringLiteral("%1 bytes de %2 comprimidos").arg(lidos_).arg(comprimido_), true);
        return -1;
    }
    return confere(dados, n) ? n : -1;
}

// Runs the chunk through a state machine whose state lives in members, so a tag, comment or name
// split between two reads is still followed correctly. False means falhou() has already recorded
// the reason.
bool FluxoDeParte::confere(const char* dados, qint64 n)
{
    if (!limites_.xml || n <= 0)
        return true;
    if (inicio_) {
        inicio_ = false;
        // UTF-16 and UTF-32 text (with or without a byte-order mark) would hide the markup from the scan;
        // no workbook writes its XML so.
        const auto b0 = uchar(dados[0]), b1 = n > 1 ? uchar(dados[1]) : uchar(1);
        // Markup starts with an ASCII character, which in UTF-16 has a zero byte beside it: "<" is
        // 3C 00 or 00 3C. When the first chunk has one byte, b1 is 1 so that it matches none of
        // these tests.
        if (b0 == 0 || b1 == 0 || (b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE)) {
            falhou(QStringLiteral("XML em UTF-16 ou UTF-32"), false);
            return false;
        }
    }
    static const QByteArray kComentario("--"), kCData("[CDATA[");
    for (qint64 i = 0; i < n; ++i) {
        const char c = dados[i];
        const bool emTexto = estado_ == Estado::Texto || estado_ == Estado::Comentario || estado_ == Estado::CData;
        // The state before this byte picks the limit. Quoted attribute values therefore count
        // towards the size of their tag, not as text.
        if (++trecho_ > (emTexto ? limites_.bytesPorTrecho : limites_.bytesPorMarcacao)) {
            falhou(emTexto ? QStringLiteral("um texto passa de %1 bytes").arg(limites_.bytesPorTrecho)
                           : QStringLiteral("uma marcação passa de %1 bytes").arg(limites_.bytesPorMarcacao),
                   true);
            return false;
        }
        switch (estado_) {
        case Estado::Texto:
            if (c == '<') {
                estado_ = Estado::Menor;
                // Starts at 1 because the '<' itself belongs to the markup.
                trecho_ = 1;
                atributos_ = 0;
            }
            break;
        case Estado::Menor:
            if (c == '/') {
                estado_ = Estado::Fechamento;
            } else if (c == '?') {
                estado_ = Estado::Instrucao;
            } else if (c == '!') {
                estado_ = Estado::Exclamacao;
                exclamacao_.clear();
            } else {
                estado_ = Estado::Abertura;
            }
            // Needed because Fechamento leaves anterior_ at '/'. Without this reset, the <b> in
            // "</a><b>" would look like an empty element and not be counted as open.
            anterior_ = c;
            break;
        case Estado::Abertura:
            if (c == '"' || c == '\'') {
                // Each opening quote stands for one attribute. With a limit of 1024 and 1020 held
                // by open elements, the fifth attribute of this tag fails.
                if (++atributos_ + atributosAbertos_ > limites_.atributos) {
                    falhou(QStringLiteral("mais de %1 atributos nos elementos abertos").arg(limites_.atributos), true);
                    return false;
                }
                // Remembering which quote opened the value lets the other quote, or a '>', appear
                // inside it without ending it.
                aspas_ = c;
                estado_ = Estado::Aspas;
            } else if (c == '>') {
                // A '/' just before the '>' marks an empty element, which has no end tag, so it
                // adds nothing to the depth or to the open attributes.
                if (anterior_ != '/') {
                    if (++profundidade_ > limites_.profundidade) {
                        falhou(QStringLiteral("mais de %1 elementos aninhados").arg(limites_.profundidade), true);
                        return false;
                    }
                    atributosPorNivel_.push_back(atributos_);
                    atributosAbertos_ += atributos_;
                }
                estado_ = Estado::Texto;
                trecho_ = 0;
            }
            anterior_ = c;
            break;
        case Estado::Aspas:
            if (c == aspas_) {
                estado_ = Estado::Abertura;
                anterior_ = c;
            }
            break;
        case Estado::Fechamento:
            if (c == '>') {
                --profundidade_;
                // Gives back what the matching start tag added. The test keeps a stray end tag
                // from popping an empty vector.
                if (!atributosPorNivel_.empty()) {
                    atributosAbertos_ -= atributosPorNivel_.back();
                    atributosPorNivel_.pop_back();
                }
                estado_ = Estado::Texto;
                trecho_ = 0;
            }
            break;
        case Estado::Exclamacao:
            // Grows while it is still a prefix of "--" or "[CDATA[", so it holds seven bytes at
            // most. "<!DOCTYPE" fails at its D.
            exclamacao_ += c;
            if (exclamacao_ == kComentario) {
                estado_ = Estado::Comentario;
                // The hyphens of "<!--" don't count towards the end, so "<!-->" leaves the comment
                // open.
                repeticoes_ = 0;
            } else if (exclamacao_ == kCData) {
                estado_ = Estado::CData;
                repeticoes_ = 0;
            } else if (!kComentario.startsWith(exclamacao_) && !kCData.startsWith(exclamacao_)) {
                // A document type declaration: entities could make a small part grow without end.
                falhou(QStringLiteral("declaração de tipo de documento (DTD)"), false);
                return false;
            }
            break;
        case Estado::Comentario:
        case Estado::CData: {
            const char fim = estado_ == Estado::Comentario ? '-' : ']';
            if (c == fim) {
                ++repeticoes_;
            } else {
                // At least two, not exactly two: a CDATA section ending in "]]]>" has three
                // brackets before the '>'.
                if (c == '>' && repeticoes_ >= 2) {
                    estado_ = Estado::Texto;
                    trecho_ = 0;
                }
                repeticoes_ = 0;
            }
            break;
        }
        case Estado::Instrucao:
            if (c == '>' && anterior_ == '?') {
                estado_ = Estado::Texto;
                trecho_ = 0;
            }
            anterior_ = c;
            break;
        }
    }
    return true;
}

void Pacote::substitui(const QString& parte, const QByteArray& dados)
{
    // zip_source_buffer keeps the pointer without copying the bytes, so they must outlive this
    // call. The list holds a reference to them until grava() has written the package.
    dados_.push_back(dados);
    const QByteArray& guardado = dados_.back();
    zip_source_t* fonte = zip_source_buffer(zip_, guardado.constData(), zip_uint64_t(guardado.size()), 0);
    if (!fonte)
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
    const qint64 i = indice(parte);
    const bool ok = i >= 0 ? zip_file_replace(zip_, zip_uint64_t(i), fonte, 0) == 0
                           : zip_file_add(zip_, parte.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) >= 0;
    if (!ok) {
        // libzip takes ownership of the source only when the replace or add succeeds; on failure
        // it is still ours to free.
        zip_source_free(fonte);
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
    }
}

// Removing a part that is absent does nothing.
void Pacote::remove(const QString& parte)
{
    const qint64 i = indice(parte);
    if (i >= 0 && zip_delete(zip_, zip_uint64_t(i)) != 0)
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
}

void Pacote::grava()
{
    // A failed zip_close leaves the archive open, so zip_ is kept for the error text and for the
    // destructor to discard.
    if (zip_close(zip_) != 0) {
        const QString detalhe = QString::fromUtf8(zip_strerror(zip_));
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)), detalhe);
    }
    // A successful zip_close has freed the handle; clearing it stops the destructor from
    // discarding it again. The buffers go after the close because libzip reads them during it.
    zip_ = nullptr;
    dados_.clear();
}

// From "xl/worksheets/sheet1.xml", the target "../drawings/drawing1.xml" first becomes
// "xl/worksheets/../drawings/drawing1.xml"; the ".." then removes "worksheets", giving
// "xl/drawings/drawing1.xml".
QString resolveAlvo(const QString& parteOrigem, const QString& alvo)
{
    QStringList segmentos;
    QString caminho = alvo;
    if (caminho.startsWith(u'/')) {
        caminho.remove(0, 1);
    } else {
        const qsizetype barra = parteOrigem.lastIndexOf(u'/');
        if (barra >= 0)
            caminho = parteOrigem.left(barra + 1) + caminho;
    }
    for (const QString& s : caminho.split(u'/', Qt::SkipEmptyParts)) {
        if (s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            // A ".." at the root is ignored, so the result cannot climb out of the package.
            if (!segmentos.isEmpty())
                segmentos.removeLast();
            continue;
        }
        segmentos << s;
    }
    return segmentos.join(u'/');
}

// Without a slash barra is -1, so the folder is empty and the whole name is kept: "workbook.xml"
// gives "_rels/workbook.xml.rels". An empty name gives "_rels/.rels", the relationships of the
// package itself.
QString parteDeRelacoes(const QString& parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    return parte.left(barra + 1) + QStringLiteral("_rels/") + parte.mid(barra + 1) + QStringLiteral(".rels");
}

}  // namespace qv::planilha::detalhe
