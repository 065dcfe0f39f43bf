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

#include <memory>
#include <vector>

namespace qv::report {

namespace {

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
        p_.setFont(negrito_);
        const double x = nivel * 3 * mm_;
        texto(QRectF(x + margem_, y_, largura_ - x - 2 * margem_, alturaLinha_), titulo, Qt::AlignLeft);
        y_ += alturaLinha_;
    }

    void linha(const QVariantList& valores) override
    {
        garante(alturaLinha_);
        p_.setFont(normal_);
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
        p_.setFont(negrito_);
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

    // Metrics of the painter's font on this device, kept per font: a report draws millions of cells.
    const QFontMetricsF& metricas()
    {
        const QFont& f = p_.font();
        for (auto& [fonte, m] : metricas_)
            if (fonte == f)
                return *m;
        metricas_.push_back({f, std::make_unique<QFontMetricsF>(f, &d_)});
        return *metricas_.back().second;
    }

    void texto(const QRectF& r, const QString& t, Qt::Alignment a)
    {
        if (t.isEmpty())
            return;
        const QFontMetricsF& fm = metricas();
        QString s = t;
        const bool esquerda = !(a & (Qt::AlignRight | Qt::AlignHCenter));
        // A left-aligned text that fits even in its widest letters needs no measuring.
        qreal w = esquerda && t.size() * fm.maxWidth() <= r.width() ? 0 : fm.horizontalAdvance(s);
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
        p_.setFont(cabecalho_);
        const double h = QFontMetricsF(cabecalho_, &d_).height() * 1.2;
        texto(QRectF(largura_ - direita, 0, direita, h), QStringLiteral("Página %1").arg(pagina_), Qt::AlignRight);
        texto(QRectF(largura_ - direita, h, direita, h), QStringLiteral("Emitido em ") + emitido_, Qt::AlignRight);
        for (const auto& l : e_->cabecalho()) {
            const QFont f = l.estilo == Definicao::Estilo::Empresa ? empresa_ : l.estilo == Definicao::Estilo::Titulo ? titulo_ : cabecalho_;
            p_.setFont(f);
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
        p_.setFont(negrito_);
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
    std::vector<std::pair<QFont, std::unique_ptr<QFontMetricsF>>> metricas_;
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
