// The reference of the web start-up: a bare emscripten page that draws one canvas frame the size
// of the screen and notes when (bench/web/web_bench.js compares the game's first frame with it).
#include "platform/web/web_includes.h"

int main() {
    EM_ASM({
        const canvas = document.getElementById('game');
        canvas.width = Math.round(innerWidth * devicePixelRatio);
        canvas.height = Math.round(innerHeight * devicePixelRatio);
        canvas.style.width = innerWidth + 'px';
        canvas.style.height = innerHeight + 'px';
        const ctx = canvas.getContext('2d', {alpha : false});
        ctx.fillStyle = '#2e3350';
        ctx.fillRect(0, 0, canvas.width, canvas.height);
        window.firstFrameAt = performance.now();
    });
    return 0;
}
