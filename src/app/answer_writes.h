#pragma once
// What an answer writes (a finished quiz's line in the results file, the changed point records in the
// memory's journal), written in order on a thread of its own: each write waits for the disk to hold it,
// which on a busy or slow disk takes longer than a tick, and the tick of the answer need not wait.
// Records whose journal write failed go with the next records written. Every write handed over is done
// when `finish` returns and when the object goes (before the run's end folds the journal).

#include "library/library_paths.h"
#include "library/point_memory.h"
#include "library/results_file.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class AnswerWrites {
public:
    // The writes of a run on one map.
    AnswerWrites(DataFolder data, std::string mapName);
    ~AnswerWrites();
    AnswerWrites(const AnswerWrites&) = delete;
    AnswerWrites& operator=(const AnswerWrites&) = delete;

    void addResult(const QuizResult& result);
    void addRecords(const MapRecords& records);
    // Waits until every write handed over is done.
    void finish();

private:
    void add(std::function<void()> write);
    void writeInTurn();

    const DataFolder m_data;
    const std::string m_mapName;
    MapRecords m_failedRecords;  // touched by the writing thread only
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_waiting;  // under m_mutex
    bool m_writing = false;                       // under m_mutex
    bool m_ending = false;                        // under m_mutex
    std::thread m_thread;                         // last: started once the rest is ready
};
