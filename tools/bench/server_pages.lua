-- For wrk: asks for the first ten pages of a list in turn, and ends with "pages/s p99-in-ms errors".
local pages, asked = {}, 0

function init()
    for page = 1, 10 do
        pages[page] = wrk.format(nil, wrk.path .. "&skip=" .. (page - 1) * 9)
    end
end

function request()
    asked = asked + 1
    return pages[asked % #pages + 1]
end

function done(summary, latency)
    local errors = summary.errors
    print(string.format("%.0f %.1f %d", summary.requests / summary.duration * 1e6, latency:percentile(99) / 1e3,
        errors.connect + errors.read + errors.write + errors.status + errors.timeout))
end
