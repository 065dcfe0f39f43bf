#include "platform/workbook/Pacote.h"

#include "platform/workbook/ErroPlanilha.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace qv::planilha::detalhe {

namespace {

QString nomeCurto(const QString& caminho)
{
    return QFileInfo(caminho).fileName();
}

}  // namespace

Pacote::Pacote(const QString& caminho, Modo modo) : caminho_(caminho)
{
    int erro = 0;
    zip_ = zip_open(QFile::encodeName(caminho).constData(), modo == Modo::Leitura ? ZIP_RDONLY : 0, &erro);
    if (!zip_) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, erro);
        const QString detalhe = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        if (erro == ZIP_ER_NOENT || erro == ZIP_ER_OPEN || erro == ZIP_ER_READ)
            throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(nomeCurto(caminho)), detalhe);
        throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha válida.").arg(nomeCurto(caminho)), detalhe);
    }
}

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
        if (const char* nome = zip_get_name(zip_, zip_uint64_t(i), 0))
            nomes << QString::fromUtf8(nome);
    }
    return nomes;
}

qint64 Pacote::indice(const QString& parte) const
{
    return zip_name_locate(zip_, parte.toUtf8().constData(), ZIP_FL_NOCASE);
}

bool Pacote::contem(const QString& parte) const
{
    return indice(parte) >= 0;
}

QByteArray Pacote::le(const QString& parte) const
{
    const qint64 i = indice(parte);
    zip_stat_t st;
    if (i < 0 || zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha válida.").arg(nomeCurto(caminho_)),
                           QStringLiteral("falta a parte %1").arg(parte));
    // A user's file may claim any size; no part of a real workbook comes near this.
    constexpr zip_uint64_t kMaximo = zip_uint64_t(1) << 30;
    if (st.size > kMaximo)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 é grande demais para ser lido.").arg(nomeCurto(caminho_)),
                           QStringLiteral("%1: %2 bytes").arg(parte).arg(st.size));
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(i), 0);
    if (!f)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está danificado.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
    QByteArray dados;
    dados.resize(qsizetype(st.size));
    const zip_int64_t lidos = zip_fread(f, dados.data(), st.size);
    zip_fclose(f);
    if (lidos < 0 || zip_uint64_t(lidos) != st.size)
        throw ErroPlanilha(QStringLiteral("O arquivo %1 está danificado.").arg(nomeCurto(caminho_)),
                           QStringLiteral("leitura incompleta de %1").arg(parte));
    return dados;
}

void Pacote::substitui(const QString& parte, const QByteArray& dados)
{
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
        zip_source_free(fonte);
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
    }
}

void Pacote::remove(const QString& parte)
{
    const qint64 i = indice(parte);
    if (i >= 0 && zip_delete(zip_, zip_uint64_t(i)) != 0)
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)),
                           QString::fromUtf8(zip_strerror(zip_)));
}

void Pacote::grava()
{
    if (zip_close(zip_) != 0) {
        const QString detalhe = QString::fromUtf8(zip_strerror(zip_));
        throw ErroPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(nomeCurto(caminho_)), detalhe);
    }
    zip_ = nullptr;
    dados_.clear();
}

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
            if (!segmentos.isEmpty())
                segmentos.removeLast();
            continue;
        }
        segmentos << s;
    }
    return segmentos.join(u'/');
}

QString parteDeRelacoes(const QString& parte)
{
    const qsizetype barra = parte.lastIndexOf(u'/');
    return parte.left(barra + 1) + QStringLiteral("_rels/") + parte.mid(barra + 1) + QStringLiteral(".rels");
}

}  // namespace qv::planilha::detalhe
