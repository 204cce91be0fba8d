/*
 * Test doubles for the program's ports. Each fake records what it was asked in public fields that
 * a test reads afterwards, and answers from public fields or queues that a test fills beforehand.
 * When a queue is used up it falls back to a fixed answer. FakeWorld owns one of each and builds a
 * Ports bundle over them, so the bundle is only usable while that FakeWorld lives. The whileShown
 * hooks let a test act while a box or file dialog is open.
 */
#pragma once

#include "simulator/app/Ports.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

// Test doubles of the ports: scripted answers, recorded messages.
class FakeDialogs : public DialogPort {
public:
    // One entry per box, question or occupied-track question, in the order they were opened; kind
    // is a fixed tag per method.
    struct Shown {
        QString kind;
        QString text;
    };
    struct Question {
        QString caption;
        QString text;
        bool offerRestart = false;
    };
    std::vector<Shown> shown;
    std::deque<bool> answers;         // for askErrorYesNo and askQuestion, default no
    std::deque<bool> restartAnswers;  // for askSettingQuestion's choice, default "Restartovat"
    std::vector<Question> questions;  // every askSettingQuestion
    std::function<void()> whileShown; // runs while a box or question is open

    void showError(const QString& text) override { record(QStringLiteral("error"), text); }
    void showErrorWithHelp(const QString& text) override { record(QStringLiteral("errorHelp"), text); }
    void showMessage(const QString& text) override { record(QStringLiteral("message"), text); }
    void showInformation(const QString& text) override { record(QStringLiteral("info"), text); }
    // askErrorYesNo, askQuestion and askSettingQuestion all take from the one answers queue. A
    // script of {true, false} therefore answers whichever of them asks first with yes and the next
    // one with no.
    bool askErrorYesNo(const QString& text) override {
        record(QStringLiteral("errorYesNo"), text);
        return nextAnswer();
    }
    // Only the text is recorded; the other two strings are ignored.
    bool askQuestion(const QString& text, const QString&, const QString&) override {
        record(QStringLiteral("question"), text);
        return nextAnswer();
    }
    // A setting question lands in questions and also in shown under the same "question" kind as
    // askQuestion. When restartAnswers is empty, restart keeps QuestionAnswer's own initial value.
    QuestionAnswer askSettingQuestion(const QString& caption, const QString& text,
                                      bool offerRestart) override {
        questions.push_back({caption, text, offerRestart});
        record(QStringLiteral("question"), text);
        QuestionAnswer answer;
        answer.yes = nextAnswer();
        if (!restartAnswers.empty()) {
            answer.restart = restartAnswers.front();
            restartAnswers.pop_front();
        }
        return answer;
    }

    struct TrackQuestion {
        QString text;
        QStringList tracks;
    };
    std::vector<TrackQuestion> trackQuestions;
    std::deque<OccupiedTrackAnswer> trackAnswers; // default: wait
    // Recorded in trackQuestions and in shown; an empty trackAnswers gives a value-initialised
    // answer.
    OccupiedTrackAnswer askOccupiedTrack(const QString& text, const QStringList& tracks) override {
        trackQuestions.push_back({text, tracks});
        record(QStringLiteral("occupiedTrack"), text);
        if (trackAnswers.empty())
            return {};
        const OccupiedTrackAnswer a = trackAnswers.front();
        trackAnswers.pop_front();
        return a;
    }

    // The texts of shown in order, without their kinds.
    QStringList texts() const {
        QStringList list;
        for (const Shown& s : shown)
            list << s.text;
        return list;
    }

private:
    // The entry is pushed before whileShown runs, so the hook already finds its own box in shown.
    void record(const QString& kind, const QString& text) {
        shown.push_back({kind, text});
        if (whileShown)
            whileShown();
    }
    // An empty queue answers no.
    bool nextAnswer() {
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Every open or save dialog is recorded in asked. Nothing is consumed, so each call returns the
// same openAnswer or saveAnswer, which stays empty unless a test sets it.
class FakeFiles : public FileChooserPort {
public:
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<FileDialogOptions> asked;
    std::function<void()> whileShown; // runs while a dialog is open, as the ticks do behind it
    std::optional<QString> chooseOpenFile(const FileDialogOptions& options) override {
        asked.push_back(options);
        if (whileShown)
            whileShown();
        return openAnswer;
    }
    std::optional<QString> chooseSaveFile(const FileDialogOptions& options) override {
        asked.push_back(options);
        if (whileShown)
            whileShown();
        return saveAnswer;
    }
};

// Returns scripted values (each taken modulo n); 0 once the script is used up. Records every n asked.
class FakeRandom : public RandomPort {
public:
    std::deque<int> script;
    std::vector<int> asked;
    // n is recorded even when it is zero or negative, and then 0 is returned without taking from
    // the script. For example, with script {7}, Random(5) gives 7 % 5 = 2, and the next Random(5)
    // gives 0.
    int Random(int n) override {
        asked.push_back(n);
        if (n <= 0)
            return 0;
        int v = 0;
        if (!script.empty()) {
            v = script.front();
            script.pop_front();
        }
        return v % n;
    }
};

// Neither value moves by itself; a test sets now and ms to step time.
class FakeClock : public RealClockPort {
public:
    double now = 0.5;
    qint64 ms = 0;
    double timeOfDay() override { return now; }
    qint64 elapsedMs() override { return ms; }
};

class FakeSoundStream : public SoundStream {
public:
    bool looped = false;
    bool playing = false;
    bool atStart = true;
    int plays = 0;
    int playsFromStart = 0;
    int stops = 0;
    int rewinds = 0;
    // playsFromStart counts only plays from the start position. For example, play, stop, play
    // gives plays 2 and playsFromStart 1; a rewind followed by a play makes them 3 and 2. stop
    // leaves the position as it is.
    void play() override {
        playing = true;
        ++plays;
        if (atStart)
            ++playsFromStart;
        atStart = false;
    }
    void stop() override {
        playing = false;
        ++stops;
    }
    void rewind() override {
        atStart = true;
        ++rewinds;
    }
    bool isPlaying() const override { return playing; }
};

class FakeSound : public SoundPort {
public:
    bool deviceAvailable = true;
    bool failLoads = false;
    QStringList missing; // paths whose load fails
    int initializations = 0;
    int finalizations = 0;
    std::vector<QString> loaded;
    bool initialize() override {
        ++initializations;
        return deviceAvailable;
    }
    void finalize() override { ++finalizations; }
    // Every path asked for is recorded, failed loads included. A load fails with nullptr when
    // failLoads is set or the path is listed in missing; otherwise the caller gets a new stream
    // carrying the looped flag.
    std::unique_ptr<SoundStream> load(const QString& path, bool looped) override {
        loaded.push_back(path);
        if (failLoads || missing.contains(path))
            return nullptr;
        auto stream = std::make_unique<FakeSoundStream>();
        stream->looped = looped;
        return stream;
    }
    // Only the last handler set is kept; failLate does nothing when none was set.
    void setLateFailureHandler(std::function<void()> handler) override { lateFailure = std::move(handler); }
    // The backend finds a fault after the start had accepted the sounds, as a device that is listed but
    // cannot play does.
    void failLate() {
        if (lateFailure)
            lateFailure();
    }
    std::function<void()> lateFailure;
};

class FakeHelp : public HelpPort {
public:
    std::vector<QString> opened;
    bool viewerStarts = true; // false: the desktop has no viewer for the page
    // The path is recorded whether or not the viewer starts.
    bool openHelp(const QString& path) override {
        opened.push_back(path);
        return viewerStarts;
    }
};

// A joystick whose button changes the test queues; each read hands over what is queued.
class FakeJoystick : public JoystickPort {
public:
    std::vector<JoystickButtonChange> queued;
    // A tap is a press followed by a release of the same button.
    void tap(int button) {
        queued.push_back({button, true});
        queued.push_back({button, false});
    }
    // Reading empties the queue, so a second read returns nothing until more is queued.
    std::vector<JoystickButtonChange> readButtonChanges() override { return std::exchange(queued, {}); }
};

// All fakes together, with a Ports bundle over them.
struct FakeWorld {
    FakeDialogs dialogs;
    FakeFiles files;
    FakeRandom random;
    FakeClock clock;
    FakeSound sound;
    FakeHelp help;
    FakeJoystick joystick;
    // ports is declared after the fakes it refers to, so they are built before it.
    Ports ports{dialogs, files, random, clock, sound, help, &joystick};
};
