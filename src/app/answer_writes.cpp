#include "app/answer_writes.h"

#include <utility>

AnswerWrites::AnswerWrites(DataFolder data, std::string mapName)
    : m_data(std::move(data)), m_mapName(std::move(mapName)), m_thread([this] { writeInTurn(); })
{
}

AnswerWrites::~AnswerWrites()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void AnswerWrites::addResult(const QuizResult& result)
{
    add([this, result] { appendResult(m_data, result); });
}

void AnswerWrites::addRecords(const MapRecords& records)
{
    add([this, records] {
        MapRecords batch = records;
        batch.insert(m_failedRecords.begin(), m_failedRecords.end());  // a newer record of a point stays
        m_failedRecords.clear();
        if (!journalRecords(m_data, m_mapName, batch))
            m_failedRecords = std::move(batch);
    });
}

void AnswerWrites::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

void AnswerWrites::add(std::function<void()> write)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(std::move(write));
    }
    m_changed.notify_all();
}

void AnswerWrites::writeInTurn()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_ending; });
        if (m_waiting.empty())
            return;  // ending, with every write done
        std::function<void()> write = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_writing = true;
        lock.unlock();
        write();
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}
