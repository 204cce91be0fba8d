#pragma once

#include "simulator/network/RecordCodes.h"

#include <QString>

struct TStation;
struct TBlockPost;

// The Czech sentences of the telephone. N is a train number, T a said time ("9:05"), a "reason" the
// refusal text the far side wrote.

// "z"/"ze" and "v"/"ve" before a name, and "Rozuměl"/"Rozuměla" before a signature.
QString FromPlace(bool useZe, const QString& nazevZ);
QString InPlace(bool useVe, const QString& nazevV);
QString Understood(bool man, const QString& name);
// A time as it is said: hours without a leading zero, two-digit minutes.
QString SaidTime(double time);

// What a caller says to the player and the two answers offered (the second only where it exists).
struct CallerWords {
    QString words;
    QString answer1;
    QString answer2;
    bool answer2Shown = false;
};
// A station C calling the player's station S with a message of `kind`; `prefix` goes before an offer.
CallerWords StationCallerWords(const TStation& caller, const TStation& own, TMessageKind kind,
                               const QString& n, const QString& t, const QString& prefix);
// A block post's arrival notice.
CallerWords PostCallerWords(const TBlockPost& post, const TStation& own, const QString& n);

// The far side's answer to the player's message, S the player's station, A the answering station.
QString OfferAcceptedText(const TStation& own, const TStation& answering, const QString& n, const QString& t);
QString PostReplyText(const TBlockPost& post, TPostReplyState replyState);
QString RefusedText(const TStation& answering, const QString& reason);
QString AlreadyAnnouncedText(const TStation& answering, const QString& reason);
QString ArrivalAcceptedText(const TStation& own, bool man, const QString& name, const QString& n);
QString ArrivalRefusedText(const QString& name, const QString& reason);
QString DepartureConfirmedText(const TStation& own, const TStation& answering, const QString& n,
                               const QString& t);
QString PredictedAcceptedText(const TStation& own, const TStation& answering, const QString& n,
                              const QString& t);

// The player's own message in the outgoing dialog; `time` is "H:M" as the lists read.
QString OutgoingMessageText(const TStation& own, TMessageKind kind, const QString& n, const QString& time,
                            const QString& prefix);

// The fixed start of an offer over a line with block posts when no train has gone that way yet.
inline const QString NoLastTrainPrefix = QStringLiteral("66123 v Pilínkově. ");
