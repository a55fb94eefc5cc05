#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include <cstddef>
#include <string>

class QLabel;
class QPushButton;
class QTableView;

namespace tarvelo {

class TLezione;
struct TEventoUrto;

// The run's collision log as a table: one row per event the log keeps, with
// the velocities, the momentum and the kinetic energy before and after, their
// changes and, for a contact of the discs, the effective restitution. Numbers
// as the program writes them in its language, units in the headers. Rows of
// events later than the moment shown (after going back) are greyed: the run
// gets there again stepping forward.
class TModelloUrti : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColonna {
        Tempo, Tipo, Oggetto, Vx1Prima, Vy1Prima, Vx2Prima, Vy2Prima, Vx1Dopo, Vy1Dopo, Vx2Dopo, Vy2Dopo,
        PxPrima, PyPrima, PxDopo, PyDopo, EkPrima, EkDopo, DeltaP, DeltaEk, Restituzione, NumeroColonne
    };

    // The lesson must outlive the model.
    explicit TModelloUrti(const TLezione& lezione, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

    // Follows the log: rows that came are appended, rows the run dropped go,
    // a new run starts from none; the rows after the moment shown are
    // marked. Cheap when nothing changed.
    void Aggiorna();
    // Every row read again, as after a time unseen.
    void Ricarica();
    // The event of a row, null past the end.
    const TEventoUrto* Evento(int riga) const;
    // Whether a row's event came after the moment shown.
    bool Futuro(int riga) const { return static_cast<std::size_t>(riga) >= primoFuturo_; }
    // The rows as the batch runner's --urti writes them: the header, then one
    // line per row.
    std::string Csv() const;
    // The headers in the language in force.
    void Traduci();

private:
    const TLezione& lezione_;
    std::size_t righe_ = 0;
    std::size_t primoFuturo_ = 0;
};

// "Registro degli urti": the table, a line on how to use it, and buttons to
// copy or save the rows as CSV. It follows the run only while it is shown.
class TFinestraUrti : public QWidget {
    Q_OBJECT
public:
    // The lesson must outlive the window.
    explicit TFinestraUrti(TLezione& lezione, QWidget* parent = nullptr);
    ~TFinestraUrti() override;

    TModelloUrti& Modello() { return modello_; }
    QTableView& Tabella() { return *tabella_; }

    // Takes the run to the display tick before the row's event, pausing a
    // running run first; nothing when no run is on.
    void VaiAllaRiga(int riga);
    // Writes the rows as CSV; false when the file could not be written.
    bool SalvaCsv(const QString& percorso) const;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Segui(bool segui);
    void Aggiorna();
    void AdattaColonne();
    void Copia();
    void Salva();
    void Traduci();

    TLezione& lezione_;
    TModelloUrti modello_;
    QLabel* spiegazione_ = nullptr;
    QTableView* tabella_ = nullptr;
    QPushButton* copia_ = nullptr;
    QPushButton* salva_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QList<QMetaObject::Connection> connessioni_;
};

} // namespace tarvelo
