#include "platform/report/Desenho.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>

#include <array>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qv::report {

namespace {

// The PDF writer compresses each page as it ends, and the compressor takes and gives back a few hundred
// kilobytes each time. glibc hands memory of that size back to the system at once and has to fault it
// in again for the next page, which cost half of the time of a long report; kept in the heap, it is
// used again.
void mantemMemoriaLiberada()
{
#ifdef __GLIBC__
    static const bool feito = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    Q_UNUSED(feito);
#endif
}

// Widths of a font's Latin-1 characters, so that a cell's text is measured without laying it out.
class Larguras {
public:
    Larguras() = default;
    explicit Larguras(const QFontMetricsF& fm) : fm_(&fm)
    {
        for (int i = 0; i < 256; ++i)
            w_[size_t(i)] = fm.horizontalAdvance(QChar(i));
    }

    // The width of a text: the sum of its characters' advances (a Latin-1 text), or the laid-out
    // width of any other.
    qreal de(const QString& t) const
    {
        qreal w = 0;
        for (const QChar c : t) {
            if (c.unicode() > 255)
                return fm_->horizontalAdvance(t);
            w += w_[c.unicode()];
        }
        return w;
    }

private:
    const QFontMetricsF* fm_ = nullptr;
    std::array<qreal, 256> w_{};
};

class Pintor : public Saida {
public:
    Pintor(QPagedPaintDevice& d, QPainter& p) : d_(d), p_(p) {}

    void inicio(const Execucao& e) override
    {
        e_ = &e;
        mm_ = d_.logicalDpiX() / 25.4;
        largura_ = d_.width();
        fundo_ = d_.height();
        const QString familia = QStringLiteral("DejaVu Sans");
        normal_ = QFont(familia, 8);
        // The rows' Latin text needs no shaping (ligatures, kerning): skipping it halves the cost of
        // drawing a cell, and the width of a text is the sum of its letters'.
        normal_.setStyleStrategy(QFont::PreferNoShaping);
        negrito_ = normal_;
        negrito_.setBold(true);
        cabecalho_ = QFont(familia, 9);
        empresa_ = QFont(familia, 11);
        empresa_.setBold(true);
        titulo_ = QFont(familia, 13);
        titulo_.setBold(true);
        alturaLinha_ = QFontMetricsF(normal_, &d_).height() * 1.25;
        margem_ = 0.8 * mm_;
        double soma = 0;
        for (const auto& c : e.colunas())
            soma += c.largura;
        double x = 0;
        for (const auto& c : e.colunas()) {
            const double w = largura_ * c.largura / soma;
            xs_.append(x);
            ws_.append(w);
            x += w;
        }
        emitido_ = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        cabecalhoDaPagina();
    }

    void grupo(int nivel, const QString& titulo) override
    {
        garante(alturaLinha_ * 2.4);
        y_ += alturaLinha_ * 0.3;
        fonte(negrito_);
        const double x = nivel * 3 * mm_;
        texto(QRectF(x + margem_, y_, largura_ - x - 2 * margem_, alturaLinha_), titulo, Qt::AlignLeft);
        y_ += alturaLinha_;
    }

    void linha(const QVariantList& valores) override
    {
        garante(alturaLinha_);
        fonte(normal_);
        const auto& colunas = e_->colunas();
        for (int i = 0; i < colunas.size(); ++i)
            celula(i, formata(valores.value(i), colunas[i].formato));
        y_ += alturaLinha_;
    }

    void rodape(int nivel, const QString& rotulo, const QVariantList& totais) override
    {
        garante(alturaLinha_ * 2.6);
        y_ += alturaLinha_ * 0.15;
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(largura_, y_));
        fonte(negrito_);
        const auto& colunas = e_->colunas();
        double fimRotulo = largura_;
        for (int i = 0; i < colunas.size(); ++i) {
            if (totais.value(i).isValid() && !totais.value(i).isNull()) {
                fimRotulo = xs_[i];
                break;
            }
        }
        const double x = nivel < 0 ? 0 : nivel * 3 * mm_;
        if (fimRotulo - x >= 25 * mm_) {
            texto(QRectF(x + margem_, y_, fimRotulo - x - 2 * margem_, alturaLinha_), rotulo, Qt::AlignLeft);
        } else {
            // No room beside the totals: the label takes a line of its own above them.
            texto(QRectF(x + margem_, y_, largura_ - x - 2 * margem_, alturaLinha_), rotulo, Qt::AlignLeft);
            y_ += alturaLinha_;
        }
        for (int i = 0; i < colunas.size(); ++i) {
            const QVariant& v = totais.value(i);
            if (v.isValid() && !v.isNull())
                celula(i, formata(v, colunas[i].formato.isEmpty() ? QString() : colunas[i].formato));
        }
        y_ += alturaLinha_ * (nivel < 0 ? 1.2 : 1.5);
    }

    void fim() override {}

private:
    void garante(double altura)
    {
        if (y_ + altura <= fundo_)
            return;
        if (!d_.newPage())
            throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível começar uma nova página."));
        cabecalhoDaPagina();
    }

    struct Metricas {
        QFont fonte;
        std::unique_ptr<QFontMetricsF> fm;
        std::unique_ptr<Larguras> larguras;
    };

    // The painter's font, set only when it changes; its metrics on this device are kept per font: a
    // report draws millions of cells.
    void fonte(const QFont& f)
    {
        if (atual_ && atual_->fonte == f)
            return;
        p_.setFont(f);
        for (auto& m : metricas_) {
            if (m->fonte == f) {
                atual_ = m.get();
                return;
            }
        }
        auto m = std::make_unique<Metricas>();
        m->fonte = f;
        m->fm = std::make_unique<QFontMetricsF>(f, &d_);
        m->larguras = std::make_unique<Larguras>(*m->fm);
        atual_ = m.get();
        metricas_.push_back(std::move(m));
    }

    void texto(const QRectF& r, const QString& t, Qt::Alignment a)
    {
        if (t.isEmpty())
            return;
        const QFontMetricsF& fm = *atual_->fm;
        QString s = t;
        qreal w = atual_->larguras->de(t);
        if (w > r.width()) {
            s = fm.elidedText(t, Qt::ElideRight, r.width());
            w = fm.horizontalAdvance(s);
        }
        qreal x = r.left();
        if (a & Qt::AlignRight)
            x = r.right() - w;
        else if (a & Qt::AlignHCenter)
            x = r.left() + (r.width() - w) / 2;
        const qreal base = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
        p_.drawText(QPointF(x, base), s);
    }

    void celula(int i, const QString& t)
    {
        const auto& c = e_->colunas()[i];
        Qt::Alignment a = Qt::AlignLeft;
        if (c.alinhamento == Definicao::Alinhamento::Direita)
            a = Qt::AlignRight;
        else if (c.alinhamento == Definicao::Alinhamento::Centro)
            a = Qt::AlignHCenter;
        texto(QRectF(xs_[i] + margem_, y_, ws_[i] - 2 * margem_, alturaLinha_), t, a);
    }

    void cabecalhoDaPagina()
    {
        ++pagina_;
        y_ = 0;
        p_.setPen(Qt::black);
        // Page number and the moment of the run in the top right corner; the header lines beside them.
        const double direita = 60 * mm_;
        fonte(cabecalho_);
        const double h = QFontMetricsF(cabecalho_, &d_).height() * 1.2;
        texto(QRectF(largura_ - direita, 0, direita, h), QStringLiteral("Página %1").arg(pagina_), Qt::AlignRight);
        texto(QRectF(largura_ - direita, h, direita, h), QStringLiteral("Emitido em ") + emitido_, Qt::AlignRight);
        for (const auto& l : e_->cabecalho()) {
            const QFont f = l.estilo == Definicao::Estilo::Empresa ? empresa_ : l.estilo == Definicao::Estilo::Titulo ? titulo_ : cabecalho_;
            fonte(f);
            const double hl = QFontMetricsF(f, &d_).height() * 1.2;
            if (l.estilo == Definicao::Estilo::Titulo)
                texto(QRectF(direita, y_, largura_ - 2 * direita, hl), l.texto, Qt::AlignHCenter);
            else
                texto(QRectF(0, y_, largura_ - direita, hl), l.texto, Qt::AlignLeft);
            y_ += hl;
        }
        y_ = qMax(y_, 2 * h);
        y_ += mm_;
        p_.setPen(QPen(Qt::black, 0.3 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(largura_, y_));
        y_ += mm_;
        fonte(negrito_);
        const auto& colunas = e_->colunas();
        for (int i = 0; i < colunas.size(); ++i)
            celula(i, colunas[i].titulo);
        y_ += alturaLinha_;
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        p_.drawLine(QPointF(0, y_), QPointF(largura_, y_));
        p_.setPen(Qt::black);
        y_ += mm_ * 0.8;
    }

    QPagedPaintDevice& d_;
    QPainter& p_;
    const Execucao* e_ = nullptr;
    double mm_ = 1, largura_ = 0, fundo_ = 0, y_ = 0, alturaLinha_ = 10, margem_ = 1;
    QFont normal_, negrito_, cabecalho_, empresa_, titulo_;
    QList<double> xs_, ws_;
    QString emitido_;
    int pagina_ = 0;
    std::vector<std::unique_ptr<Metricas>> metricas_;
    Metricas* atual_ = nullptr;
};

void preparaPagina(QPagedPaintDevice& d, const Execucao& e)
{
    QPageLayout layout(QPageSize(QPageSize::A4), e.definicao().paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    d.setPageLayout(layout);
}

}  // namespace

qint64 desenha(const Execucao& e, QPagedPaintDevice& dispositivo, Progresso* progresso)
{
    QPainter p;
    if (!p.begin(&dispositivo))
        throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível começar a desenhar o relatório."));
    auto fim = qScopeGuard([&] { p.end(); });
    Pintor pintor(dispositivo, p);
    return percorre(e, pintor, progresso);
}

qint64 geraPdf(const Execucao& e, const QString& caminho, Progresso* progresso)
{
    mantemMemoriaLiberada();
    {
        QFile teste(caminho);
        if (!teste.open(QIODevice::WriteOnly))
            throw ErroRelatorio(kErroSaida, QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, teste.errorString()));
    }
    try {
        QPdfWriter w(caminho);
        w.setResolution(300);
        w.setCreator(QStringLiteral("Quorvel"));
        w.setTitle(e.titulo());
        preparaPagina(w, e);
        return desenha(e, w, progresso);
    } catch (...) {
        QFile::remove(caminho);   // no half-written report is left behind
        throw;
    }
}

qint64 imprime(const Execucao& e, QPrinter& impressora, Progresso* progresso)
{
    mantemMemoriaLiberada();
    impressora.setDocName(e.titulo());
    impressora.setPageOrientation(e.definicao().paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return desenha(e, impressora, progresso);
}

struct ProgressoJanela::Dados {
    QWidget* pai = nullptr;
    QString texto;
    QProgressDialog* janela = nullptr;
    qint64 total = 0;
};

ProgressoJanela::ProgressoJanela(QWidget* pai, const QString& texto) : d_(new Dados)
{
    d_->pai = pai;
    d_->texto = texto;
}

ProgressoJanela::~ProgressoJanela()
{
    delete d_->janela;
    delete d_;
}

void ProgressoJanela::inicia(qint64 total)
{
    d_->total = total;
    if (!d_->janela) {
        d_->janela = new QProgressDialog(d_->texto, QStringLiteral("Cancelar"), 0, 1000, d_->pai);
        d_->janela->setWindowTitle(QStringLiteral("Relatório"));
        d_->janela->setWindowModality(Qt::ApplicationModal);
        d_->janela->setMinimumDuration(700);
        d_->janela->setAutoClose(false);
        d_->janela->setAutoReset(false);
    }
    d_->janela->setValue(0);
}

bool ProgressoJanela::avanca(qint64 feitas)
{
    if (!d_->janela)
        return true;
    d_->janela->setLabelText(QStringLiteral("%1\n%2 de %3 linhas").arg(d_->texto).arg(feitas).arg(d_->total));
    d_->janela->setValue(d_->total > 0 ? int(qMin<qint64>(1000, feitas * 1000 / d_->total)) : 0);
    QCoreApplication::processEvents();
    return !d_->janela->wasCanceled();
}

void ProgressoJanela::termina()
{
    if (d_->janela)
        d_->janela->hide();
}

}  // namespace qv::report
