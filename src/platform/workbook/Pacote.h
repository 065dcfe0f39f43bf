#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <list>

struct zip;

namespace qv::planilha::detalhe {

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

    QStringList partes() const;
    bool contem(const QString& parte) const;
    QByteArray le(const QString& parte) const;

    // Replacements and removals take effect at grava(); without it nothing changes on disk.
    void substitui(const QString& parte, const QByteArray& dados);
    void remove(const QString& parte);
    // Writes the package (libzip writes a temporary file beside it and renames it over the original).
    void grava();

private:
    qint64 indice(const QString& parte) const;

    QString caminho_;
    zip* zip_ = nullptr;
    std::list<QByteArray> dados_;  // buffers handed to libzip live until grava()
};

// Resolves a relationship target against the folder of the part that holds the relationship:
// ("xl/workbook.xml", "worksheets/sheet1.xml") -> "xl/worksheets/sheet1.xml"; "/xl/x.xml" -> "xl/x.xml".
QString resolveAlvo(const QString& parteOrigem, const QString& alvo);
// The relationships part of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
QString parteDeRelacoes(const QString& parte);

}  // namespace qv::planilha::detalhe
