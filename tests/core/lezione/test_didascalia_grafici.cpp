// The settings a saved graph carries, one line each.
#include "banco_sistema.h"

#include "core/lezione/campi.h"
#include "core/lezione/didascalia_grafici.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Runs the settings through a started system and builds the caption from its snapshot, so the
// expected lines depend on what the system reports after Avvia, not on the values passed straight
// in. The bench is local: each call begins a new run, and no period is advanced.
QStringList Didascalia(const TValoriImpostazioni& valori, const QLocale& locale)
{
    prova::TBancoSistema banco;
    banco.Avvia(valori);
    return DidascaliaImpostazioni(banco.sistema.Istantanea(), locale);
}

} // namespace

// A plain collision says the masses, the velocities and the restitution, in
// the locale's numbers; nothing of what does not act.
TEST(DidascaliaGrafici, APlainCollisionSaysMassesVelocitiesAndRestitution)
{
    TValoriImpostazioni valori;
    using enum TCampo;
    valori[Massa1] = 30;
    valori[Massa2] = 70.5;
    valori[IntVel1] = 160;
    valori[AngVel1] = 10;
    valori[IntVel2] = 0;
    valori[AngVel2] = 0;
    valori[CoeffElast1] = 0.8;
    valori[CoeffElast2] = 0.6;
    // The pulls, accelerations, friction and spring are switched off by hand: each adds a clause
    // when it acts, and the comparison below is of whole lines.
    valori[IntAcc1] = valori[IntAcc2] = 0;
    valori[AttVisc1] = valori[AttVisc2] = 0;
    valori[AccVerso1] = valori[AccVerso2] = 0;
    valori.SetMolla(false);
    // The 0,7 expected in the third line is the mean of the two coefficients: (0.8 + 0.6) / 2.
    EXPECT_EQ(Didascalia(valori, QLocale(QLocale::Italian, QLocale::Italy)),
              (QStringList{QStringLiteral("Oggetto 1: massa 30, velocità 160 px/s a 10°, coefficiente elastico 0,8"),
                           QStringLiteral("Oggetto 2: massa 70,5, velocità 0 px/s a 0°, coefficiente elastico 0,6"),
                           QStringLiteral("Urto: restituzione e = 0,7")}));
    // value(1) gives an empty string if the list is too short, so a missing line fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(Didascalia(valori, QLocale::c()).value(1),
              QStringLiteral("Oggetto 2: massa 70.5, velocità 0 px/s a 0°, coefficiente elastico 0.6"));
}

// Friction, a body's own acceleration, the pulls and the spring join the
// lines when they act.
TEST(DidascaliaGrafici, WhatActsBesidesJoinsTheLines)
{
    TValoriImpostazioni valori;
    using enum TCampo;
    valori[AttVisc2] = 0.25;
    valori[IntAcc1] = 9.8;
    valori[AngAcc1] = 90;
    valori[AttVisc1] = 0;
    valori[IntAcc2] = 0;
    // The pull fields cross over in the caption: the 5 set on AccVerso2 is expected beside Oggetto
    // 1, the -2 on AccVerso1 beside Oggetto 2.
    valori[AccVerso2] = 5;
    valori[AccVerso1] = -2;
    valori.SetMolla(true);
    valori[ConstMolla] = valori[ConstMolla2] = 2;
    valori[LungMolla] = valori[LungMolla2] = 150;
    valori[CoeffElastPareti] = 0.8;
    const QStringList righe = Didascalia(valori, QLocale::c());
    // Fatal, because the checks below index righe up to 2.
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[0].endsWith(QStringLiteral(", accelerazione 9.8 px/s² a 90°"))) << righe[0].toStdString();
    EXPECT_FALSE(righe[0].contains(QStringLiteral("attrito"))) << righe[0].toStdString();
    EXPECT_TRUE(righe[1].endsWith(QStringLiteral(", attrito viscoso 0.25"))) << righe[1].toStdString();
    EXPECT_TRUE(righe[2].contains(QStringLiteral("; accelerazione verso l'altro: Oggetto 1 5 px/s², Oggetto 2 -2 px/s²")))
        << righe[2].toStdString();
    EXPECT_TRUE(righe[2].contains(QStringLiteral("; molla: costante 2, lunghezza a riposo 150 px"))) << righe[2].toStdString();
    EXPECT_TRUE(righe[2].endsWith(QStringLiteral("; pareti: coefficiente elastico 0.8"))) << righe[2].toStdString();
}
