#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <list>
#include <memory>
#include <vector>

struct zip;
struct zip_file;

namespace qv::planilha::detalhe {

// How much of a part is read, and the shape its XML may take. A user's file may claim anything; these
// keep what one read costs bounded (LeituraPlanilha.h documents the values the reader uses).
struct LimitesDeParte {
    qint64 bytes = qint64(1) << 30;        // the part, uncompressed
    // Past `bytesSemRazao`, the part may not grow beyond `razao` times its compressed size (0: no limit).
    qint64 bytesSemRazao = qint64(16) << 20;
    int razao = 0;
    bool xml = true;                       // the checks below apply
    qint64 bytesPorTrecho = 16 << 20;      // one text, comment or CDATA section
    qint64 bytesPorMarcacao = 256 << 10;   // one tag (name and attributes) or processing instruction
    int atributos = 1024;                  // attributes of the open elements together (namespaces included)
    int profundidade = 256;                // elements open at once
};

class FluxoDeParte;

// A zip package (.xlsx, .ods) opened with libzip. Parts that are not replaced or removed are copied
// unchanged, compressed bytes included, when the package is written back. Part names are found
// without regard to case, as the package format wants. Every failure throws ErroPlanilha.
class Pacote {
public:
    enum class Modo { Leitura, Escrita };

    explicit Pacote(const QString& caminho, Modo modo = Modo::Leitura);
    ~Pacote();
    Pacote(const Pacote&) = delete;
    Pacote& operator=(const Pacote&) = delete;

    const QString& caminho() const { return caminho_; }
    QStringList partes() const;
    bool contem(const QString& parte) const;
    // The whole part; a part larger than `maximo` bytes uncompressed is refused.
    QByteArray le(const QString& parte, qint64 maximo = qint64(1) << 30) const;
    // The part as a stream, read as the caller reads it (for QXmlStreamReader). The stream stops with an
    // error at the first limit passed (FluxoDeParte::falha() says which); nothing is read before.
    std::unique_ptr<FluxoDeParte> abre(const QString& parte, const LimitesDeParte& limites = {}) const;

    // Replacements and removals take effect at grava(); without it nothing changes on disk.
    void substitui(const QString& parte, const QByteArray& dados);
    void remove(const QString& parte);
    // Writes the package (libzip writes a temporary file beside it and renames it over the original).
    void grava();

private:
    qint64 indice(const QString& parte) const;
    qint64 tamanho(qint64 indice, const QString& parte, qint64* comprimido = nullptr) const;

    QString caminho_;
    zip* zip_ = nullptr;
    std::list<QByteArray> dados_;  // buffers handed to libzip live until grava()
};

// A part of a package being read. As a QIODevice it ends early (read() gives -1) when the part passes its
// limits or its compressed data is damaged; falha() then says why, for the developer, and excedeu()
// tells a limit (a file too large or too deep for the reader) from damage.
class FluxoDeParte : public QIODevice {
public:
    FluxoDeParte(zip_file* arquivo, QString parte, const LimitesDeParte& limites, qint64 comprimido);
    ~FluxoDeParte() override;

    bool isSequential() const override { return true; }
    const QString& falha() const { return falha_; }
    bool excedeu() const { return excedeu_; }
    const QString& parte() const { return parte_; }

protected:
    qint64 readData(char* dados, qint64 maximo) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool confere(const char* dados, qint64 n);
    void falhou(const QString& motivo, bool excedeu);

    zip_file* arquivo_;
    QString parte_;
    LimitesDeParte limites_;
    qint64 comprimido_;
    qint64 lidos_ = 0;
    QString falha_;
    bool excedeu_ = false;

    // Where the XML check is: a light scanner of markup, enough to count open elements, attributes and the
    // length of each text or tag. It need not understand more: the XML parser refuses what is not well
    // formed, and on well-formed XML without a DTD (refused here) its count is exact. (QXmlStreamReader
    // compares each attribute of a tag with the others, keeps the names and namespace declarations of
    // every open element, and looks a prefix up through all the declarations in scope: hence the limits
    // on the attributes of the open elements, on tags and on depth.)
    enum class Estado : quint8 { Texto, Menor, Abertura, Aspas, Fechamento, Exclamacao, Comentario, CData, Instrucao };
    Estado estado_ = Estado::Texto;
    char aspas_ = 0;
    char anterior_ = 0;
    int repeticoes_ = 0;  // '-' or ']' seen in a row at the end of a comment or CDATA section
    QByteArray exclamacao_;
    int profundidade_ = 0;
    qint64 trecho_ = 0;
    int atributos_ = 0;                    // of the tag being read
    int atributosAbertos_ = 0;             // of the open elements
    std::vector<int> atributosPorNivel_;
    bool inicio_ = true;
};

// Resolves a relationship target against the folder of the part that holds the relationship:
// ("xl/workbook.xml", "worksheets/sheet1.xml") -> "xl/worksheets/sheet1.xml"; "/xl/x.xml" -> "xl/x.xml".
QString resolveAlvo(const QString& parteOrigem, const QString& alvo);
// The relationships part of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString parteDeRelacoes(const QString& parte);

}  // namespace qv::planilha::detalhe
